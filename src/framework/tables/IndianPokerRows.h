#pragma once

#include <vector>

#include "engine/core/Component.h"

/// An Indian poker stage: the length of the match and the heroine's skill.
struct KVO_List_IndianPokerNeoParam {
    static void Describe(engine::Fields<KVO_List_IndianPokerNeoParam>& a_fields);

    int m_stageNum = 0;
    int m_winningCount = 0;
    int m_losingCount = 0;
    int m_yourChangeCount = 0;
    int m_enmeyChangeCount = 0;
    float m_AIAllowanceRate = 0;
    float m_AIReadingBase = 0;
    std::vector<int> m_AIReadingChangeAdd;
    float m_AIReadingUpTurn = 0;
    float m_ReadingUpGame = 0;
    float m_AIPokerFaceDrawMin = 0;
    float m_AIPokerFaceDrawMax = 0;
    float m_AIPokerFaceDrawComplex = 0;
    float m_AIPokerFaceForecastMin = 0;
    float m_AIPokerFaceForecastMax = 0;
    float m_AIPokerFaceTrash = 0;
    float m_AILookRate = 0;
    float m_AIFakeRate = 0;
    float m_AIFakePokerFace = 0;
};

/// The heroine's reaction to a card, for a band of poker faces (upper bound excluded).
struct KVO_List_IndianPokerNeoCardReactionParam {
    static void Describe(engine::Fields<KVO_List_IndianPokerNeoCardReactionParam>& a_fields);

    int m_reactionType = 0;
    int m_cardPower = 0;
    int m_pokerFaceMin = 0;
    int m_pokerFaceMax = 0;
    int m_scenarioGroup = 0;
};

using KVO_List_IndianPokerNeoForecastParam = KVO_List_IndianPokerNeoCardReactionParam;

/// The heroine's reaction to the width of her forecast.
struct KVO_List_IndianPokerNeoForecast2Param {
    static void Describe(engine::Fields<KVO_List_IndianPokerNeoForecast2Param>& a_fields);

    int m_reactionType = 0;
    int m_range = 0;
    int m_pokerFaceMin = 0;
    int m_pokerFaceMax = 0;
    int m_scenarioGroup = 0;
};
