#pragma once

#include <string>

#include "engine/core/Component.h"

/// One line that the heroine speaks.
struct KVO_List_Scenario {
    static void Describe(engine::Fields<KVO_List_Scenario>& a_fields);

    int scenario_id = 0;
    int group_type = 0;
    int balloon_type = 0;
    int motion = -1;
    int emotion = 0;
    int eye_type = -1;
    int mayu_type = -1;
    int mouth_type = -1;
    int face_type = -1;
    std::string name_key;
    std::string text_jpn;
    std::string text_int;
    std::string text_zhc;
};

/// A comparison of saved values that selects a scenario.
struct KVO_List_ScenarioCondition {
    static void Describe(engine::Fields<KVO_List_ScenarioCondition>& a_fields);

    int m_id = 0;
    int m_scenarioId = 0;
    std::string m_comparativeValue1;
    int m_inequality = 0;
    std::string m_comparativeValue2;
};

using KVO_List_ScenarioConditionHome = KVO_List_ScenarioCondition;
using KVO_List_ScenarioConditionTap = KVO_List_ScenarioCondition;
