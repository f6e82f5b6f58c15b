#pragma once

#include <vector>

#include "engine/core/Component.h"

/// A Pelmanism stage: the layout and the heroine's memory.
struct KVO_List_PelmanismParam {
    static void Describe(engine::Fields<KVO_List_PelmanismParam>& a_fields);

    int m_stageNum = 0;
    std::vector<int> m_cardTable;  // cards per line, top line first
    float m_gridX = 0;
    float m_gridY = 0;
    float m_cardScale = 1;
    int m_capacity = 0;
    float m_unluckyRate = 0;
    float m_oblivionRate = 0;
    float m_changeRate = 0;
};

/// A Speed stage: the heroine's reaction times in seconds, and her boost.
struct KVO_List_SpeedParam {
    static void Describe(engine::Fields<KVO_List_SpeedParam>& a_fields);

    int m_stageNum = 0;
    float m_AIActionSpeedMinRate = 0;
    float m_AIActionSpeedMaxRate = 0;
    float m_AICardRecognitionMinTime = 0;
    float m_AICardRecognitionMaxTime = 0;
    float m_AILeadRecognitionSelfMinTime = 0;
    float m_AILeadRecognitionSelfMaxTime = 0;
    float m_AILeadRecognitionPlayerMinTime = 0;
    float m_AILeadRecognitionPlayerMaxTime = 0;
    float m_AIDrawCoolMinTime = 0;
    float m_AIDrawCoolMaxTime = 0;
    int m_boostCount = 0;
    int m_boostFirstCount = 0;
    int m_boostWaitCount = 0;
    float m_boostCoolTime = 0;
    int m_boostBeginScenario = 0;
    int m_boostEndScenario = 0;
    float m_AIActionSpeedBoostRate = 0;
    float m_AICardRecognitionBoostTime = 0;
    float m_AILeadRecognitionSelfBoostTime = 0;
    float m_AILeadRecognitionPlayerBoostTime = 0;
    float m_AIDrawCoolBoostTime = 0;
};

/// The fortune of one card; the table is in card order.
struct KVO_List_DivinationResultParam {
    static void Describe(engine::Fields<KVO_List_DivinationResultParam>& a_fields);

    int m_cardIndex = 0;
    int m_scenarioId = 0;
    float m_getExpRate = 0;
    float m_getCreditRate = 0;
};

/// A divination stage.
struct KVO_List_DivinationStageParam {
    static void Describe(engine::Fields<KVO_List_DivinationStageParam>& a_fields);

    int m_stageNum = 0;
};
