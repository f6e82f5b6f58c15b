/*
 * Wraps the shared services for the table games: scenario lines, balloon, notices, effects,
 * missions and the end flows. Most of it is static and keeps no state of its own. A game ends
 * through CoFinish, which starts the success or failure flow and silences her shortly after, while
 * CoEnd cleans up when the scene is left.
 */
#include "tablegames/common/TableGame.h"

#include "engine/graphics/Camera.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "ui/Shortcuts.h"
#include "ui/notices/KVO_UIShortInfoWindow.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"

namespace {

/// The result tray comes up where the balloon is.
constexpr float kLastLineSeconds = 1.2f;

}  // namespace

Task TableGame::CoEnd() {
    // Tasks go first, so that none of them can start a new line after the scenario has been
    // stopped.
    StopTasks();
    KVO_System::ScenarioManager()->Stop();
    KVO_System::UserData()->SaveLater(false);
    return {};
}

void TableGame::Say(int a_scenarioGroup) {
    KVO_System::ScenarioManager()->PlayGroup(a_scenarioGroup);
}

void TableGame::ShowHint(std::string_view a_key) {
    KVO_System::UICommon()->Balloon()->SetName(ui::TextOf(a_key));
}

Task TableGame::CoNotice(std::string_view a_key, float a_seconds, std::string a_effect) {
    return KVO_System::UICommon()->ShortInfoWindow()->CoOpen(ui::TextOf(a_key), a_seconds, std::move(a_effect));
}

// The position goes from the node's world to the screen through its own camera, then into the
// system camera's world, at depth 0. Without a camera for the node nothing is played.
void TableGame::PlayEffectOver(std::string_view a_effect, const Node& a_node) {
    const Camera* camera = Camera::For(a_node);
    if (!camera) return;
    const Vec2 point = KVO_System::SystemCamera()->ScreenToWorld(camera->WorldToScreen(a_node.WorldPosition()));
    KVO_System::Particle()->Play(a_effect, Vec3(point, 0));
}

void TableGame::CountMission(KVO_Define_MissionType a_type, int a_count) {
    KVO_System::UserData()->AddDailyMissionCount(a_type, a_count);
}

int TableGame::StageNumber() {
    const KVO_List_StageParam* stage = KVO_System::LocalData()->CurrentStageParam();
    return stage ? stage->m_stagenum : 0;
}

Task TableGame::CoShowGoal(std::string_view a_key) {
    return KVO_System::GlobalCommand()->CoWinningCondition(ui::TextOf(a_key));
}

Task TableGame::CoFinish(bool a_isSuccess) {
    // Started on its own because the flow below never returns, so nothing placed after it would
    // run.
    StartTask(CoFallSilent());
    KVO_GlobalCommand* flows = KVO_System::GlobalCommand();
    return a_isSuccess ? flows->CoSuccessGame(false) : flows->CoFailureGame();
}

Task TableGame::CoFallSilent() {
    // Her last line gets 1.2 seconds before it is cut.
    co_await Seconds(kLastLineSeconds);
    KVO_System::ScenarioManager()->Stop();
}
