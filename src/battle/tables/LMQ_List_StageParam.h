#pragma once

#include <string>
#include <vector>

#include "battle/tables/BattleDefines.h"
#include "engine/core/Asset.h"

/// One stage of the stage-based modes.
struct LMQ_List_StageParam {
    /// As `nextId` there is no following stage; as a filter it lets everything through.
    static constexpr int kNone = -1;

    static void Describe(engine::Fields<LMQ_List_StageParam>& a_fields);

    int id = 0;
    LMQ_List_GameModeDefine gameMode = LMQ_List_GameModeDefine::Story;
    int mainMenuId = 0;
    int charaIdFilter = kNone;
    int difficultyFilter = kNone;
    int scenarioId = 0;
    int nextId = kNone;
    std::vector<int> charaId;  ///< The player, the enemy and perhaps a judge.
    std::vector<int> charaUIId;
    std::vector<std::string> charaStyleName;
    int jammerCharaId = 0;
    std::vector<float> addTensionRate;
    int positionTableId = 0;
    int targetTableId = 0;
    float secondMin = 0;
    float secondMax = 0;
    float secondStart = 0;
    float secondAdd = 0;
    float gravityStart = 0;
    float gravityEnd = 0;
    std::string stageName;
    std::string bgmName;
    int disableResultBGM = 0;
    int weatherType = 0;
    std::vector<float> weatherParam;
    int battleEventId = kNone;
    int enabldSepia = 0;
};

using LMQ_List_StageParamData = engine::Table<LMQ_List_StageParam>;
