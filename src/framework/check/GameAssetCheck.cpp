/*
 * Registers the game's kinds of name with an asset check, then tests the tables, the texts and the
 * arguments of animation events against them. CheckGameAssets drives it and calls AddNameKinds
 * first, because the later steps hand a kind and a name to Resolve. CheckRows pairs loaded rows
 * with the places where they are written and passes both to a small visitor for that table. Faults
 * go to the one AssetCheck that is handed through all the steps.
 */
#include "framework/check/GameAssetCheck.h"

#include <fstream>
#include <sstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Core.h"
#include "engine/host/AssetCheck.h"
#include "framework/check/GameNames.h"
#include "framework/check/TextCheck.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_List_UserDataInventory.h"
#include "framework/userdata/UserDataDefinitions.h"

using namespace engine;

namespace {

void AddNameKinds(AssetCheck& a_check) {
    using Name = const std::string&;
    // The closures that use these names are kept by the check after this function returns, so they
    // share ownership of one GameNames. Capturing it by reference would leave them dangling.
    const auto names = std::make_shared<GameNames>();
    const KVO_Parameter* tables = &KVO_Parameter::Shared();
    a_check.AddNameKind("text", [names](Name a_key) { return names->IsText(a_key); });
    a_check.AddNameKind("entry", [names](Name a_name) { return names->IsEntry(a_name); });
    a_check.AddNameKind("command", [names](Name a_command) { return names->IsCommand(a_command); });
    a_check.AddNameKind("text or stem", [names](Name a_key) { return names->IsTextOrStem(a_key); });
    a_check.AddNameKind("entry or stem", [names](Name a_name) { return names->IsEntryOrStem(a_name); });
    // An operand is an entry's name or a plain value.
    a_check.AddNameKind("operand",
                        [names](Name a_text) { return !a_text.starts_with("PRM_") || names->IsEntry(a_text); });
    a_check.AddNameKind("cue", [tables](Name a_cue) { return tables->FindSoundForCueName(a_cue) != nullptr; });
    a_check.AddNameKind("effect", [tables](Name a_key) { return tables->FindParticle(a_key) != nullptr; });
    a_check.AddNameKind("global string", [tables](Name a_name) {
        return std::ranges::count(tables->GlobalString(), a_name, &KVO_List_GlobalStringParam::m_name) > 0;
    });
    a_check.AddNameKind("clip", [](Name a_clip) { return AudioClip::Find(a_clip) != nullptr; });
    // The handle is converted to bool, so a name that yields an empty handle counts as undefined.
    a_check.AddNameKind("template", [](Name a_name) { return static_cast<bool>(Template(a_name)); });
}

/// Visits a table's loaded rows, each with the place where it is written. No two may have the same key.
template <class Row, class Key, class Visit>
void CheckRows(AssetCheck& a_check, std::string_view a_table, const std::vector<Row>& a_rows, Key Row::*a_key,
               Visit a_visit) {
    // The table is read a second time to learn where its rows are written. Row n of `a_rows` must
    // be row n of `written`: the subscript below is unchecked, so a loader that dropped, added or
    // sorted rows would break the pairing.
    const std::vector<DataNode> written = ExpandTableRows(Assets().Read("tables", a_table));
    std::set<Key> keys;
    for (size_t index = 0; index < a_rows.size(); ++index) {
        const Row& row = a_rows[index];
        const SourceLocation where = written[index].Where();
        // With the keys 3, 5, 3 the third insert fails, and the report points at the third row.
        // That row is still visited, so the names it needs are checked too.
        if (!keys.insert(row.*a_key).second) {
            a_check.Report(DataError(where, fmt::format("an earlier row already defines {}", row.*a_key)));
        }
        a_visit(row, where);
    }
}

void CheckWhatRowsNeed(AssetCheck& a_check) {
    const KVO_Parameter& tables = KVO_Parameter::Shared();
    const auto checkCue = [&](const KVO_List_Sound& a_cue, SourceLocation a_where) {
        a_check.Resolve("clip", a_cue.resourceName, a_where);
    };
    const auto checkEffect = [&](const KVO_List_Particle& a_effect, SourceLocation a_where) {
        a_check.Resolve("template", a_effect.key, a_where);
    };
    const auto checkItem = [&](const KVO_List_UserDataInventoryParam& a_item, SourceLocation a_where) {
        a_check.Resolve("text", KVO_List_UserDataInventory::ItemNameTextKey(a_item), a_where);
        a_check.Resolve("text", KVO_List_UserDataInventory::ItemInfoTextKey(a_item), a_where);
    };
    const auto checkMission = [&](const KVO_List_MissionParam& a_mission, SourceLocation a_where) {
        // The key is built from the row's value: a condition that prints as 4 needs
        // TXT_UI_DAILY_MISSION_CONDITION_4.
        a_check.Resolve("text", fmt::format("TXT_UI_DAILY_MISSION_CONDITION_{}", a_mission.m_condition), a_where);
    };
    // The set of keys is local to one call, so a key must be unique within its table, not across
    // two tables.
    CheckRows(a_check, "SoundBGM", tables.SoundBGM(), &KVO_List_Sound::cueName, checkCue);
    CheckRows(a_check, "SoundSE", tables.SoundSE(), &KVO_List_Sound::cueName, checkCue);
    CheckRows(a_check, "Particle", tables.Particle(), &KVO_List_Particle::key, checkEffect);
    CheckRows(a_check, "Inventory", tables.Inventory(), &KVO_List_UserDataInventoryParam::id, checkItem);
    CheckRows(a_check, "Mission", tables.Mission(), &KVO_List_MissionParam::m_id, checkMission);
}

/// Code indexes tables by some saved numbers, and relies on their limits.
void CheckSavedIndices(AssetCheck& a_check) {
    const KVO_Parameter& tables = KVO_Parameter::Shared();
    const std::map<std::string, size_t> lengths = {
        {"PRM_INT_FPS_INDEX", tables.SystemParam().frameRate.size()},
        {"PRM_INT_MESSAGE_SPEED_INDEX", tables.SystemParam().messageSpeed.size()},
        {"PRM_INT_GAME_SPEED", tables.SystemParam().GameSpeed.size()},
    };
    for (const DataNode& written : ExpandTableRows(Assets().Read("tables", "UserDataInt"))) {
        const auto row = ReadAs<KVO_List_UserDataIntParam>(written);
        const auto length = lengths.find(row.m_name);
        // The limits are inclusive: a list of three allows 0 to 2, and a maximum of 3 is reported.
        // The std::cmp function compares by value, so a negative maximum does not turn into a huge
        // unsigned number.
        if (length != lengths.end() && (row.m_min < 0 || std::cmp_greater_equal(row.m_max, length->second))) {
            a_check.Report(DataError(written.Where(), "its limits reach beyond its list in SystemParam"));
        }
        if (row.m_name != "PRM_INT_USERRANK") continue;
        // Both ends count: limits of 1 and 3 look up the ranks 1, 2 and 3.
        for (int rank = row.m_min; rank <= row.m_max; ++rank) {
            if (!tables.FindRank(rank)) written.Fail(fmt::format("the table Rank has no row for rank {}", rank));
        }
    }
}

/// Animation events pass cues and effects as plain arguments, which no declared field sees.
void CheckEventArguments(AssetCheck& a_check, const std::string& a_file) {
    std::ifstream stream(a_file);
    int lineNumber = 0;
    for (std::string line; std::getline(stream, line);) {
        ++lineNumber;
        std::istringstream words(line.substr(0, line.find('#')));
        std::string method;
        // `method` is the previous word, cut at a '?', and it starts empty on a new line, so a
        // method and its argument must share a line. In `Hero.PlaySE SE_JUMP, 1` the word
        // `SE_JUMP,` follows a name ending in PlaySE and is resolved as the cue SE_JUMP. The
        // `continue` below still runs this update.
        for (std::string word; words >> word; method = word.substr(0, word.find('?'))) {
            const char* kind = method.ends_with("PlaySE") ? "cue" : method.ends_with("PlayEffect") ? "effect" : nullptr;
            if (!kind) continue;
            const std::string name = word.substr(0, word.find_first_of(",\"'}]"));
            if (!name.starts_with('$')) a_check.Resolve(kind, name, SourceLocation::In(a_file, lineNumber));
        }
    }
}

}  // namespace

void CheckGameAssets(AssetCheck& a_check) {
    // This stands outside Try, so a DataError from loading the names leaves the whole function.
    AddNameKinds(a_check);
    // The game reads each design table when it first needs it; the check reads them all.
    a_check.Try([] { KVO_Parameter::Shared().LoadAll(); });
    a_check.Try([&] { CheckTexts(a_check); });
    a_check.Try([&] { CheckWhatRowsNeed(a_check); });
    a_check.Try([&] { CheckSavedIndices(a_check); });
    for (const char* kind : {"animators", "scenes", "templates"}) {
        for (const std::string& name : Assets().Names(kind)) {
            CheckEventArguments(a_check, Assets().FindFile(kind, name + ".yaml"));
        }
    }
}
