#pragma once

#include <string>

#include "engine/core/Component.h"

/// One user rank.
struct KVO_List_RankParam {
    static void Describe(engine::Fields<KVO_List_RankParam>& a_fields);

    int m_rank = 0;
    int m_nextrank_exp = 0;  // 0 at the top rank
    int m_stamina = 0;
};

/// A daily mission.
struct KVO_List_MissionParam {
    static void Describe(engine::Fields<KVO_List_MissionParam>& a_fields);

    int m_id = 0;
    int m_condition = 0;  // a KVO_Define_MissionType
    int m_count = 0;
    float m_weight = 0;
    int m_reward = 0;
};

/// Changes a saved flag or counter once a comparison of saved values holds.
struct KVO_List_FlagConditionParam {
    static void Describe(engine::Fields<KVO_List_FlagConditionParam>& a_fields);

    std::string m_name;
    int m_changeValue = 1;
    std::string m_comparativeValue1;
    int m_inequality = 0;  // a KVO_Define_FlagCondition
    std::string m_comparativeValue2;
    int m_unlockMessageId = 0;
};

/// The heroine's remark on an amount of money won.
struct KVO_List_ResultChocoChipParam {
    static void Describe(engine::Fields<KVO_List_ResultChocoChipParam>& a_fields);

    int id = 0;
    int m_threshold = 0;
    int m_scenarioGroup = 0;
};

/// The heroine's remark on a rank reached.
struct KVO_List_ResultRankParam {
    static void Describe(engine::Fields<KVO_List_ResultRankParam>& a_fields);

    int id = 0;
    int m_threshold = 0;
    int m_scenarioGroup = 0;
};
