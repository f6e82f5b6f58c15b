#pragma once

#include <vector>

#include "battle/tables/BattleDefines.h"
#include "engine/core/Asset.h"

/// How the enemies of one level arrive. Times are seconds.
struct HQV_List_StageParam {
    static void Describe(engine::Fields<HQV_List_StageParam>& a_fields);

    int level = 0;
    int enemyStockCount = 0;  ///< So many come, and so many kills end the level.
    int enemyMax = 0;         ///< In play at once.
    float beginInterval = 0;
    float spawnInterval = 0;
    float nextInterval = 0;  ///< The longest wait once the field is empty.
    std::vector<int> enemySpawnCount;
    std::vector<float> enemySpawnWeight;
    float spawnContinueInterval = 0;
};

using HQV_List_StageParamData = engine::Table<HQV_List_StageParam>;

/// One level of a main-menu mode: its enemies, its weather and its reward.
struct HQV_List_LevelParam : HQV_List_StageParam {
    static void Describe(engine::Fields<HQV_List_LevelParam>& a_fields);

    int gameMode = 0;  ///< The main-menu id.
    int dropItem = -1;
    float rainForce = 0;
    float cameraEffectForce = 0;
    LMQ_List_ReactionSerifTypeDefine startingReactionSerif = LMQ_List_ReactionSerifTypeDefine::None;
};

using HQV_List_LevelParamData = engine::Table<HQV_List_LevelParam>;
