#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle/tables/BattleDefines.h"
#include "framework/Prelude.h"

/// One character in one style: its body, its techniques and its voice.
struct LMQ_List_CharaParam {
    static void Describe(Fields<LMQ_List_CharaParam>& a_fields);

    int id = 0;
    int enabled = 0;
    std::string style;
    std::vector<int> baseAttackId;  ///< Its techniques. The player cycles through them and an enemy uses the first.
    float runSpeedMax = 0;          ///< Under the player's control.
    float runSpeedMin = 0;          ///< Otherwise.
    float walkSpeed = 0;
    float gravityScale = 0;
    float jumpForce = 0;
    float deadJumpForce = 0;
    float jumpUpTimeMin = 0;
    float jumpStayTime = 0;
    float enableSpikeHeight = 0;
    float enableJustAttackVelocityY = 0;
    int life = 0;
    float tensionUpRate = 0;
    float airArtsRate = 0;
    float groundArtsRate = 0;
    float legArtsRate = 0;
    float cheerArtsRate = 0;
    float talkSpeed = 0;
    float AIStartMoveTime = 0;
    float AIJumpRate = 0;
    float AIJumpCharge2Rate = 0;
    float AIJumpPosXOffset = 0;
    float AIJumpWidth = 0;
    float AIJumpHeightMin = 0;
    float AIJumpHeightMax = 0;
    std::vector<std::string> skill;
    std::string AIChargeMoving;
    std::vector<int> ArtsSetNormal;  ///< Five arts ids, then two special ids.
    std::vector<int> ArtsSetWeapon;  ///< The same when armed.
    Color nameColorTop;
    Color nameColorBottom;
    std::vector<Color> serifTextColor;
    std::vector<Color> serifOutlineColor;
    std::vector<Color> serifBalloonColor;
    float specialBackHue = 0;
    std::vector<int> talkType;  ///< By the listener's id: non-zero picks a line's second text.
    int reactionSerifOffset = 0;
    std::vector<int> actionTable;
};
using LMQ_List_CharaParamData = Table<LMQ_List_CharaParam>;
