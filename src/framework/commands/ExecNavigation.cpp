// The commands that change scene, or start a flow or a pop-up.

#include "engine/core/Core.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/util/ParseNumber.h"
#include "meta/home/KVO_Home.h"
#include "meta/scenario/KVO_ScenarioManager.h"

namespace {

// For commands that the table lets through with their name alone, so the size is tested here.
// "GameRule" gives an empty text, "GameRule abc" gives "abc".
std::string OptionalArgument(const KVO_GlobalCommand::Tokens& a_tokens) {
    return a_tokens.size() > 1 ? a_tokens[1] : "";
}

}  // namespace

void KVO_GlobalCommand::GoHome() {
    KVO_Home::GotoScene(false);
}

void KVO_GlobalCommand::ResetHome() {
    KVO_Home::Init();
}

void KVO_GlobalCommand::ExecNextScene(const Tokens& a_tokens) {
    // The index needs no test because the table asks for two tokens. Lowering that number would
    // make this read past the end.
    KVO_System::SceneManager()->NextScene(a_tokens[1]);
}

void KVO_GlobalCommand::ExecGotoScene(const Tokens& a_tokens) {
    KVO_System::SceneManager()->GotoScene(a_tokens[1]);
}

void KVO_GlobalCommand::ExecBackScene(const Tokens&) {
    KVO_System::SceneManager()->BackScene();
}

void KVO_GlobalCommand::ExecReloadScene(const Tokens&) {
    KVO_System::SceneManager()->Reload();
}

// The names are compared exactly, capitals included, so at most one of the three tests holds. Any
// other name starts nothing, though Exec still reports a known command.
void KVO_GlobalCommand::ExecGameStart(const Tokens& a_tokens) {
    if (a_tokens[1] == "Velkor") StartVelkor();
    if (a_tokens[1] == "VelkorHard") StartVelkorHard();
    if (a_tokens[1] == "VelkorTutorial") StartVelkorTutorial();
}

void KVO_GlobalCommand::ExecScenario(const Tokens& a_tokens) {
    // An id that cannot be read as a number plays nothing.
    if (const auto id = ParseNumber<int>(a_tokens[1])) KVO_System::ScenarioManager()->Play(*id, 0);
}

void KVO_GlobalCommand::ExecSkipScenario(const Tokens&) {
    KVO_System::ScenarioManager()->Stop();
}

void KVO_GlobalCommand::ExecGameRule(const Tokens& a_tokens) {
    // Started on this component and not as a scene task, so leaving the scene does not by itself
    // end it.
    StartTask(CoRuleGame(OptionalArgument(a_tokens)));
}

void KVO_GlobalCommand::ExecWinningCondition(const Tokens& a_tokens) {
    StartTask(CoWinningCondition(OptionalArgument(a_tokens)));
}

void KVO_GlobalCommand::ExecNextStage(const Tokens&) {
    // A scene task, which ends with the scene it was started in. The flag alone tells the next
    // stage from a replay of the same one.
    StartSceneTask(CoStartStage(true));
}

void KVO_GlobalCommand::ExecRestartStage(const Tokens&) {
    StartSceneTask(CoStartStage(false));
}

void KVO_GlobalCommand::ExecGameClear(const Tokens&) {
    // Goes through SuccessGame and so keeps its check: a clear that comes after the end of the run
    // is ignored.
    SuccessGame();
}

void KVO_GlobalCommand::ExecGameOver(const Tokens&) {
    FailureGame();
}

void KVO_GlobalCommand::ExecGameGiveup(const Tokens&) {
    // A question left over from an earlier command is ended first, so that two of them cannot wait
    // for an answer at the same time and both act on it.
    m_giveupCoroutine.Stop();
    m_giveupCoroutine = StartTask(CoGiveupGame());
}

void KVO_GlobalCommand::ExecGameCheatClear(const Tokens&) {
    CheatClearGame();
}

void KVO_GlobalCommand::ExecGameMenu(const Tokens&) {
    StartTask(CoGameMenu());
}

void KVO_GlobalCommand::ExecReleaseNote(const Tokens&) {
    StartTask(CoReleaseNote());
}

void KVO_GlobalCommand::ExecOpenOther(const Tokens&) {
    StartTask(CoOpenOther());
}

void KVO_GlobalCommand::ExecOpenLanguage(const Tokens&) {
    StartTask(CoOpenLanguage());
}

void KVO_GlobalCommand::ExecOpenDailyMission(const Tokens&) {
    StartSceneTask(CoOpenDailyMission());
}

void KVO_GlobalCommand::ExecReview(const Tokens&) {
    StartTask(CoReview());
}

void KVO_GlobalCommand::ExecCharaChange(const Tokens&) {
    StartSceneTask(CoCharaChange());
}

void KVO_GlobalCommand::ExecPatch_1_1_1(const Tokens&) {
    StartTask(CoExecPatch_1_1_1());
}

/// The game has no rank changer to open.
void KVO_GlobalCommand::ExecOpenRankChanger(const Tokens&) {}
