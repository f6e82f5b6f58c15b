/*
 * Collects the names of texts, saved entries and items into two sorted sets when constructed, and
 * answers lookups from them. Later changes to the tables are not seen. IsCommand splits a command
 * and tests its argument against those sets or the known scenes.
 */
#include "framework/check/GameNames.h"

#include "engine/core/World.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/localization/KVO_List_Localize.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/UserDataDefinitions.h"

namespace {

// Names with a common beginning lie together in a sorted set, so one lower_bound is enough. With
// TXT_A_1 in the set, `TXT_A` passes as a stem, while `TXT` passes only if a name begins with
// `TXT_`.
bool HasNameOrStem(const std::set<std::string>& a_names, const std::string& a_name) {
    const std::string stem = a_name + "_";
    const auto first = a_names.lower_bound(stem);
    return a_names.contains(a_name) || (first != a_names.end() && first->starts_with(stem));
}

}  // namespace

GameNames::GameNames() {
    for (const KVO_List_Localize& row : KVO_List_LocalizeData::Shared().List()) m_texts.insert(row.key);

    const UserDataDefinitions definitions = UserDataDefinitions::Load(KVO_Parameter::Shared());
    const auto addAll = [this](const auto& a_rows) {
        for (const auto& row : a_rows) m_entries.insert(row.m_name);
    };
    addAll(definitions.flags);
    addAll(definitions.ints);
    addAll(definitions.floats);
    addAll(definitions.strings);
    addAll(definitions.dates);
    for (const KVO_List_UserDataInventoryParam& item : KVO_Parameter::Shared().Inventory()) m_entries.insert(item.name);
}

bool GameNames::IsTextOrStem(const std::string& a_key) const {
    return HasNameOrStem(m_texts, a_key);
}

bool GameNames::IsEntryOrStem(const std::string& a_name) const {
    return HasNameOrStem(m_entries, a_name);
}

bool GameNames::IsCommand(const std::string& a_command) const {
    const auto tokens = KVO_GlobalCommand::Split(a_command);
    const std::string& name = tokens.front();
    const std::string argument(tokens.size() > 1 ? tokens[1] : "");
    if (!KVO_GlobalCommand::IsCommand(name)) return false;
    // This argument still holds a placeholder, so there is no final name to look up.
    if (argument.find("[value]") != std::string::npos) return true;

    if (name == "NextScene" || name == "GotoScene") return engine::World::HasScene(argument);
    if (name.starts_with("Set") || name.starts_with("Max")) return IsEntry(argument);
    if (name == "GameWinningCondition") return argument.empty() || IsText(argument);
    // The argument is a stem here: TXT_X needs the text TXT_X_TITLE.
    if (name == "GameRule") return argument.empty() || IsText(argument + "_TITLE");
    return true;
}
