/*
 * Builds the rows that define the flags, ints, floats, strings and dates of the save. Load first
 * reads the five tables and multiplies out numbered names, then appends rows derived from the
 * stages, so the stage, character and flag-condition tables must be loaded before it runs.
 * KVO_UserDataManager looks up scores and rainbow stars through the same two name builders, which
 * keeps both sides spelling a key alike.
 */
#include "framework/userdata/UserDataDefinitions.h"

#include <algorithm>
#include <cstdio>

#include <fmt/format.h>

#include "framework/tables/KVO_Parameter.h"
#include "framework/tables/LoadRows.h"
#include "framework/userdata/UserDataEntries.h"

namespace {

constexpr int kRainbowStarsPerStage = 3;

/// Adds the row, or one copy for each number when its name holds a range such as `<0..99>`.
template <class Row>
void AddExpanded(const Row& a_row, std::vector<Row>& a_rows) {
    const std::string& name = a_row.m_name;
    const size_t open = name.find('<');
    const size_t close = name.find('>', open);
    int first = 0;
    int last = 0;
    // A name without a range, or with one that does not parse, is kept as it stands. When there is
    // no '<', the search for '>' starts past the end and finds nothing either.
    if (close == std::string::npos || std::sscanf(name.c_str() + open, "<%4d..%4d>", &first, &last) != 2) {
        a_rows.push_back(a_row);
        return;
    }
    for (int number = first; number <= last; ++number) {
        Row numbered = a_row;
        numbered.m_name.replace(open, close - open + 1, std::to_string(number));
        // Calls itself to expand a further range in the same name: `A_<0..1>_<0..2>` ends as six
        // rows. A range whose first number is above its last adds none.
        AddExpanded(numbered, a_rows);
    }
}

template <class Row>
std::vector<Row> LoadExpanded(std::string_view a_table) {
    std::vector<Row> rows;
    for (const Row& row : LoadRows<Row>(a_table)) AddExpanded(row, rows);
    return rows;
}

void AddStageFlags(const KVO_List_StageParam& a_stage, const KVO_Parameter& a_parameter, UserDataDefinitions& a_rows) {
    // A stage that no condition unlocks would stay locked for ever, so it starts open.
    const std::string unlockName = a_stage.UnlockFlagName();
    const bool startsLocked =
        std::ranges::any_of(a_parameter.FlagCondition(),
                            [&](const KVO_List_FlagConditionParam& a_row) { return a_row.m_name == unlockName; });
    a_rows.flags.push_back({unlockName, startsLocked ? 0 : KVO_List_UserDataFlag::kSet});
    a_rows.flags.push_back({a_stage.ClearFlagName(), 0});
}

void AddRunRecords(const KVO_List_StageParam& a_stage, int a_charaCount, UserDataDefinitions& a_rows) {
    for (int star = 0; star < kRainbowStarsPerStage; ++star) {
        a_rows.flags.push_back({UserDataDefinitions::RainbowStarName(a_stage.m_stagenum, star), 0});
    }
    for (int chara = 0; chara < a_charaCount; ++chara) {
        a_rows.ints.push_back({.m_name = UserDataDefinitions::BestScoreName(chara, a_stage.m_stagenum)});
    }
}

}  // namespace

UserDataDefinitions UserDataDefinitions::Load(const KVO_Parameter& a_parameter) {
    UserDataDefinitions rows{
        .flags = LoadExpanded<KVO_List_UserDataFlagParam>("UserDataFlag"),
        .ints = LoadExpanded<KVO_List_UserDataIntParam>("UserDataInt"),
        .floats = LoadExpanded<KVO_List_UserDataFloatParam>("UserDataFloat"),
        .strings = LoadExpanded<KVO_List_UserDataStringParam>("UserDataString"),
        .dates = LoadExpanded<KVO_List_UserDataDateParam>("UserDataDate"),
    };

    // At least 1, so that an empty character table still yields scores for character 0 and the
    // limit below does not become -1.
    const int charaCount = std::max(1, static_cast<int>(a_parameter.Chara().size()));
    for (const KVO_List_StageParam& stage : a_parameter.Stage()) {
        if (!stage.m_clearFlagKey.empty()) AddStageFlags(stage, a_parameter, rows);
        if (stage.IsRunnerStage()) AddRunRecords(stage, charaCount, rows);
    }
    for (KVO_List_UserDataIntParam& row : rows.ints) {
        // Character indexes start at 0, so four characters allow at most 3. A lower limit from the
        // table is kept.
        if (row.m_name == "PRM_INT_CHARA_INDEX") row.m_max = std::min(row.m_max, charaCount - 1);
    }
    return rows;
}

std::string UserDataDefinitions::BestScoreName(int a_charaId, int a_stageNum) {
    // Character 1 on stage 5 gives PRM_INT_STARCOUNT_1_5.
    return fmt::format("PRM_INT_STARCOUNT_{}_{}", a_charaId, a_stageNum);
}

std::string UserDataDefinitions::RainbowStarName(int a_stageNum, int a_index) {
    return fmt::format("PRM_FLAG_IS_RAINBOWSTAR_{}_{}", a_stageNum, a_index);
}
