/*
 * Turns a line of text into a call of one handler. Exec cuts the text into tokens, looks the first
 * one up in a table and, if there are enough tokens, calls the member function found there with
 * the whole list. IsCommand and CommandNames read the same table, so a single new entry makes a
 * command known to all of them. The handlers fetch their arguments by fixed index and rely on the
 * number in the table for that. Describe stands apart from this: it makes one method callable by
 * name for delayed calls.
 */
#include "framework/commands/KVO_GlobalCommand.h"

#include "engine/core/Core.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"

using namespace engine;

// The number counts the command's own name: "SetInt" needs 3, for the name, the entry and the
// value. It must not be lower than the highest index its handler reads without a test, plus one.
// GameRule and GameWinningCondition stand at 1 because their argument may be left out. The keys
// are views, so they have to be literals or other text that lives as long as the table.
const std::map<std::string_view, KVO_GlobalCommand::Command> KVO_GlobalCommand::s_commandDict{
    {"NextScene", {&KVO_GlobalCommand::ExecNextScene, 2}},
    {"GotoScene", {&KVO_GlobalCommand::ExecGotoScene, 2}},
    {"BackScene", {&KVO_GlobalCommand::ExecBackScene, 1}},
    {"Language", {&KVO_GlobalCommand::ExecLanguage, 2}},
    {"GameStart", {&KVO_GlobalCommand::ExecGameStart, 2}},
    {"GameClear", {&KVO_GlobalCommand::ExecGameClear, 1}},
    {"GameOver", {&KVO_GlobalCommand::ExecGameOver, 1}},
    {"GameGiveup", {&KVO_GlobalCommand::ExecGameGiveup, 1}},
    {"GameCheatClear", {&KVO_GlobalCommand::ExecGameCheatClear, 1}},
    {"GameRule", {&KVO_GlobalCommand::ExecGameRule, 1}},
    {"GameWinningCondition", {&KVO_GlobalCommand::ExecWinningCondition, 1}},
    {"GameMenu", {&KVO_GlobalCommand::ExecGameMenu, 1}},
    {"ReleaseNote", {&KVO_GlobalCommand::ExecReleaseNote, 1}},
    {"SetInt", {&KVO_GlobalCommand::ExecSetParamInt, 3}},
    {"MaxInt", {&KVO_GlobalCommand::ExecMaxParamInt, 2}},
    {"SetFloat", {&KVO_GlobalCommand::ExecSetParamFloat, 3}},
    {"MaxFloat", {&KVO_GlobalCommand::ExecMaxParamFloat, 2}},
    {"SetString", {&KVO_GlobalCommand::ExecSetParamString, 3}},
    {"SetFlag", {&KVO_GlobalCommand::ExecSetParamFlag, 3}},
    {"SetDate", {&KVO_GlobalCommand::ExecSetParamDate, 3}},
    {"SetInventory", {&KVO_GlobalCommand::ExecSetParamInventory, 3}},
    {"MaxInventory", {&KVO_GlobalCommand::ExecMaxParamInventory, 3}},
    {"CheckFlagCondition", {&KVO_GlobalCommand::ExecCheckFlagCondition, 1}},
    {"CureStamina", {&KVO_GlobalCommand::ExecMaxStamina, 1}},
    {"SubStamina", {&KVO_GlobalCommand::ExecSubStamina, 2}},
    {"AddCredit", {&KVO_GlobalCommand::ExecAddGameMoney, 2}},
    {"AddExp", {&KVO_GlobalCommand::ExecAddExp, 2}},
    {"Scenario", {&KVO_GlobalCommand::ExecScenario, 2}},
    {"Slomo", {&KVO_GlobalCommand::ExecSlomo, 2}},
    {"ReleaseFlagCondition", {&KVO_GlobalCommand::ExecReleaseFlagCondition, 1}},
    {"FullInventory", {&KVO_GlobalCommand::ExecFullInventory, 1}},
    {"ReloadScene", {&KVO_GlobalCommand::ExecReloadScene, 1}},
    {"SkipScenario", {&KVO_GlobalCommand::ExecSkipScenario, 1}},
    {"Silhouette", {&KVO_GlobalCommand::ExecSilhouette, 2}},
    {"SilhouetteColor", {&KVO_GlobalCommand::ExecSilhouetteColor, 4}},
    {"AutoSave", {&KVO_GlobalCommand::ExecAutoSave, 2}},
    {"Save", {&KVO_GlobalCommand::ExecSave, 1}},
    {"OpenOther", {&KVO_GlobalCommand::ExecOpenOther, 1}},
    {"OpenRankChanger", {&KVO_GlobalCommand::ExecOpenRankChanger, 1}},
    {"OpenLanguage", {&KVO_GlobalCommand::ExecOpenLanguage, 1}},
    {"OpenDailyMission", {&KVO_GlobalCommand::ExecOpenDailyMission, 1}},
    {"CompleteDailyMission", {&KVO_GlobalCommand::ExecCompleteDailyMission, 1}},
    {"NextStage", {&KVO_GlobalCommand::ExecNextStage, 1}},
    {"RestartStage", {&KVO_GlobalCommand::ExecRestartStage, 1}},
    {"Share", {&KVO_GlobalCommand::ExecShare, 1}},
    {"Resolution", {&KVO_GlobalCommand::ExecResolution, 2}},
    {"FrameRate", {&KVO_GlobalCommand::ExecFrameRate, 2}},
    {"OpenURL", {&KVO_GlobalCommand::ExecOpenURL, 2}},
    {"ScreenShot", {&KVO_GlobalCommand::ExecScreenShot, 1}},
    {"Review", {&KVO_GlobalCommand::ExecReview, 1}},
    {"CharaChange", {&KVO_GlobalCommand::ExecCharaChange, 1}},
    {"Patch1.1.1", {&KVO_GlobalCommand::ExecPatch_1_1_1, 1}},
};

void KVO_GlobalCommand::Describe(Fields<KVO_GlobalCommand>& a_fields) {
    // CallLater and CancelCalls in the success flow use this very text, so all three places have
    // to change together.
    a_fields.Method("SetSuccessPose", &KVO_GlobalCommand::SetSuccessPose);
}

// False means only that the name is unknown. "SetInt NAME" has two tokens where three are needed,
// so nothing is called, yet the answer is true.
bool KVO_GlobalCommand::Exec(std::string_view a_command) {
    const Tokens tokens = Split(a_command);
    // There is a first token even for an empty text, because Split never returns an empty list.
    // The name must match exactly, capitals included.
    const auto found = s_commandDict.find(tokens.front());
    if (found == s_commandDict.end()) return false;
    const Command& command = found->second;
    if (tokens.size() >= command.m_leastTokens) (this->*command.m_function)(tokens);
    return true;
}

// Starts with one empty token and opens another at each separator, without merging neighbours.
// "SetInt A,5" gives three tokens, but two blanks after "SetInt" put an empty token at index 1 and
// move the name to index 2. A blank at the very start leaves the command name empty, and Exec then
// finds no command.
KVO_GlobalCommand::Tokens KVO_GlobalCommand::Split(std::string_view a_command) {
    Tokens tokens(1);
    for (const char character : a_command) {
        if (character == ' ' || character == ',' || character == '\t') {
            tokens.emplace_back();
        } else {
            tokens.back() += character;
        }
    }
    return tokens;
}

// Expects the bare name: "SetInt" is found, while "SetInt A 5" is not, since nothing is split
// here.
bool KVO_GlobalCommand::IsCommand(std::string_view a_name) {
    return s_commandDict.contains(a_name);
}

// The names come in the map's order, sorted by character code. The views point at the literals of
// the table and stay valid after the return.
std::vector<std::string_view> KVO_GlobalCommand::CommandNames() {
    std::vector<std::string_view> names;
    names.reserve(s_commandDict.size());
    for (const auto& [name, command] : s_commandDict) names.push_back(name);
    return names;
}

int KVO_GlobalCommand::GetGlobalParamInt(std::string_view a_paramName) const {
    // The language is given as the number of its enumerator, so reordering that enumeration
    // changes what callers get.
    return a_paramName == "Language" ? static_cast<int>(KVO_System::Localize()->CurrentLanguage()) : 0;
}
