#pragma once

#include "battle/tables/BattleDefines.h"
#include "engine/core/Asset.h"

/// One entry of the main menu. Its id also names its levels and its ranking board.
struct LMQ_List_MainMenuParam {
    static void Describe(engine::Fields<LMQ_List_MainMenuParam>& a_fields);

    int id = 0;
    LMQ_List_GameModeDefine gameMode = LMQ_List_GameModeDefine::Story;
};

using LMQ_List_MainMenuParamData = engine::Table<LMQ_List_MainMenuParam>;
