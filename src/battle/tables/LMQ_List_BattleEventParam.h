/*
 * Defines the row of the battle event table, which joins a trigger and a condition to an effect
 * and its parameters.
 */
#pragma once

#include <string>
#include <vector>

#include "battle/tables/BattleDefines.h"
#include "engine/core/Asset.h"

/// One event of a stage: what sets it off, and what it changes.
struct LMQ_List_BattleEventParam {
    static void Describe(engine::Fields<LMQ_List_BattleEventParam>& a_fields);

    int id = 0;
    LMQ_List_BattleEventTriggerTypeDefine triggerType = LMQ_List_BattleEventTriggerTypeDefine::PlayerRecieve;
    // The condition and the effect start at None, but the trigger starts at a real value.
    LMQ_List_BattleEventConditionTypeDefine conditionType = LMQ_List_BattleEventConditionTypeDefine::None;
    int conditionParam = 0;
    LMQ_List_BattleEventEventTypeDefine eventType = LMQ_List_BattleEventEventTypeDefine::None;
    std::vector<std::string> eventParam;
    int scenarioId = -1;
};

using LMQ_List_BattleEventParamData = engine::Table<LMQ_List_BattleEventParam>;
