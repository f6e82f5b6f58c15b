#pragma once

#include <string>
#include <vector>

#include "framework/tables/UserDataRows.h"

class KVO_Parameter;

/// The rows that define the saved entries: those of the tables, with number ranges written out, and then those that
/// every stage needs.
struct UserDataDefinitions {
    static UserDataDefinitions Load(const KVO_Parameter& a_parameter);

    static std::string BestScoreName(int a_charaId, int a_stageNum);
    static std::string RainbowStarName(int a_stageNum, int a_index);

    std::vector<KVO_List_UserDataFlagParam> flags;
    std::vector<KVO_List_UserDataIntParam> ints;
    std::vector<KVO_List_UserDataFloatParam> floats;
    std::vector<KVO_List_UserDataStringParam> strings;
    std::vector<KVO_List_UserDataDateParam> dates;
};
