/*
 * Holds the single row of game-wide constants; KVO_Parameter takes the first row of the
 * SystemParam table and reports a failure when there is none.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"

/// Game-wide constants.
struct KVO_List_SystemParam {
    static void Describe(engine::Fields<KVO_List_SystemParam>& a_fields);

    int scoreStar = 0;
    int scoreRainbowStar = 0;
    int scoreTime = 0;
    int scoreLife = 0;
    int cureStaminaSeconds = 0;
    int dailyMissionSeconds = 0;
    int dailyMissionChangeSeconds = 0;
    // Empty until a row fills it, so check the size before using an index.
    std::vector<int> frameRate;
    std::vector<int> messageSpeed;  // characters per second
    int addPlayAdGameCount = 0;
    int addMissAdGameCount = 0;
    int addPenarlyAdGameCount = 0;
    int displayAdGameCount = 0;
    int reviewRank = 0;
    float honkiAPRate = 0;
    float honkiCreditRate = 0;
    float honkiExpRate = 0;
    int creditOffPer = 0;
    int ExpOffPer = 0;
    std::vector<float> GameSpeed;  // time scales
};
