/*
 * Plain data for one runner character, which KVO_Parameter loads as a row of the Chara table.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"

/// A runner character; its id is its index in the table.
struct KVO_List_CharaParam {
    static void Describe(engine::Fields<KVO_List_CharaParam>& a_fields);

    // Since it equals the row's index, removing or moving a row means renumbering the rows it
    // shifts.
    int id = 0;
    int enabled = 1;  // 2: playable only while the reward period runs
    int life = 0;
    int tiredOffset = 0;
    // Empty until a row fills it, so check the size before using an index.
    std::vector<float> runSpeed;
    float dashSpeedRate = 0;
    float dashTime = 0;
    std::vector<float> jumpSpeed;
    float jumpThreshold = 0;
    float gravity = 0;
    float hover = 0;
    float hoverTime = 0;
    float fallSpeedMax = 0;
    float fallWallingSpeedMax = 0;
    float jumpUpTimeMin = 0;
    int doubleJumpCount = 0;
    float doubleJumpSpeed = 0;
    float balloonJumpSpeed = 0;
    float avoidCoolTime = 0;
    float noDamageTime = 0;
    float recoverySmallTime = 0;
    float recoveryLargeTime = 0;
    int restTimeIndex = 0;
    float additionalTime = 0;
    int isWeapSpike = 0;
    int isRecieve = 0;
    int isRollingAttack = 0;
    int isRecoveryFallout = 0;
    int isSway = 0;
    // Starts at 1, unlike dashSpeedRate, which is 0 until a row sets it.
    float scoreRate = 1;
};
