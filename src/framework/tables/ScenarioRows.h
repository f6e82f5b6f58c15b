#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/tables/CharaDefines.h"

/// One line that the heroine speaks.
struct KVO_List_Scenario {
    static void Describe(engine::Fields<KVO_List_Scenario>& a_fields);

    int scenario_id = 0;
    int group_type = 0;
    int balloon_type = 0;  // a style of the balloon; below 0, the common pop-up
    KVO_Define_CharaMotion motion = KVO_Define_CharaMotion::None;
    KVO_Define_Emotion emotion = KVO_Define_Emotion::None;
    KVO_Define_CharaEye eye_type = KVO_Define_CharaEye::None;
    KVO_Define_CharaMayu mayu_type = KVO_Define_CharaMayu::None;
    KVO_Define_CharaMouth mouth_type = KVO_Define_CharaMouth::None;
    KVO_Define_CharaFaceTex face_type = KVO_Define_CharaFaceTex::None;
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
