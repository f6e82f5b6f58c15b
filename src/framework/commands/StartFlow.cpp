// The road from a run button to the runner, and from the end of one stage to the start of the next.

#include "framework/Prelude.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/commands/Question.h"
#include "framework/commands/StageList.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/scene/KVO_GameScene.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/home/KVO_Home.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"

namespace {

using TabType = KVO_UIStageSelectWindow::TabType;

constexpr Color kNormalColor{0.5f, 0.5f, 1, 1};
constexpr Color kHardColor{1, 0.5f, 0.5f, 1};
constexpr Color kTutorialColor{0.5f, 1, 0.5f, 1};

KVO_UIStageSelectWindow& Window() {
    return *KVO_System::UICommon()->DifficultySelect();
}

void BlockInput(bool a_isBlocked) {
    KVO_System::UICommon()->CollisionBlock()->SetActive(a_isBlocked);
}

// Ends a flow that leads to no launch: the header is reset and the input block that CoStartGame
// put on comes off.
void GiveControlBack() {
    KVO_System::UICommon()->Header()->InitReturnWeight();
    BlockInput(false);
}

/// Lists the stages and waits until the window has closed, leaving the input block as it is.
Task CoOfferStages(KVO_GlobalCommand::StartGameArgument a_arg) {
    KVO_LocalDataManager* play = KVO_System::LocalData();
    const TabType tab = play->IsFreeBattle() ? TabType::FreeBattle : TabType::Stage;
    // The flag has done its work once it has picked the tab. CoLaunch sets it anew from what the
    // player chooses.
    play->SetFreeBattle(false);
    Window().SetBackTitleWindowColor(a_arg.m_windowColor);
    StageList::Fill(Window(), a_arg.m_name, a_arg.m_itemCount);
    // CoStartGame holds the input block itself, across the closing of this window and whatever
    // follows, so the window must not switch it meanwhile.
    Window().SetIsCollisionChange(false);
    co_await Window().CoOpen(a_arg.m_itemCount, a_arg.m_autoSelectedType, tab);
    co_await Window().CoWaitClosed();
    Window().SetIsCollisionChange(true);
}

/// A null stage is a free battle.
int StaminaCost(const KVO_List_StageParam* a_stage) {
    if (!a_stage) return KVO_System::LocalData()->FreeBattle().m_stamina;
    const float rate = Window().IsHonkiSwitch() ? KVO_System::Parameter()->SystemParam().honkiAPRate : 1;
    // The fraction is dropped: a stamina of 5 at a rate of 1.5 costs 7.
    return static_cast<int>(rate * static_cast<float>(a_stage->m_stamina));
}

// Lifts the input block so that the player can work the scenario, and does not put it back.
// CoLaunch sets the block again when it changes scene.
Task CoPlayStageScenario(int a_scenarioId) {
    KVO_System::UICommon()->Header()->CloseReturn();
    BlockInput(false);
    KVO_System::ScenarioManager()->Play(a_scenarioId, 0);
    co_await WaitUntil([&] { return !KVO_System::ScenarioManager()->IsNotClose(); });
}

// False as well when there is no current scene or it is of another kind, since the cast then gives
// null.
bool IsInTableGame() {
    const auto* game = dynamic_cast<const KVO_GameScene*>(KVO_System::SceneManager()->GetCurrentScene());
    return game && game->IsTableGame();
}

}  // namespace

void KVO_GlobalCommand::StartVelkor() {
    StartGameFirst("Velkor", kNormalColor);
}

void KVO_GlobalCommand::StartVelkorHard() {
    StartGameFirst("VelkorHard", kHardColor);
}

void KVO_GlobalCommand::StartVelkorTutorial() {
    StartGameFirst("VelkorTutorial", kTutorialColor);
}

// For a fresh start from a run button. ContinueGame calls StartGame directly, so the stage data
// survives there.
void KVO_GlobalCommand::StartGameFirst(const std::string& a_gameTypeName, Color a_windowColor) {
    KVO_System::LocalData()->ResetStageData();
    StartGame(a_gameTypeName, a_windowColor);
}

void KVO_GlobalCommand::StartGame(const std::string& a_gameTypeName, Color a_windowColor) {
    // The earlier flow may still be waiting inside the window. It is stopped first, so that two
    // flows never act on one choice; the new one finds the window open and closes it.
    m_gameStartCoroutine.Stop();
    m_gameStartCoroutine = StartTask(CoStartGame(
        {a_gameTypeName, Scene::Velkor, StageList::Count(a_gameTypeName), AutoSelectType::StageSelect, a_windowColor}));
}

void KVO_GlobalCommand::ContinueGame() {
    const KVO_List_StageParam* stage = KVO_System::LocalData()->CurrentStageParam();
    // The window still holds the colour of the last list, which stands in for the one a run button
    // would pass. Without a current stage, as after a free battle, nothing happens.
    if (stage) StartGame(stage->m_gametype, Window().GetBackTitleWindowColor());
}

// Offers the stages until the player backs out or picks one that can be played. The input block
// goes on at the start, and each way out either lifts it or leaves it to CoLaunch.
Task KVO_GlobalCommand::CoStartGame(StartGameArgument a_arg) {
    ClearSuccess();
    BlockInput(true);
    if (Window().IsOpen()) {
        co_await Window().CoClose();
        // The button that opened the window closes it again.
        if (Window().GetBackTitleWindowColor() == a_arg.m_windowColor) co_return BlockInput(false);
    }
    // Choosing a locked stage shows how to unlock it and then offers the list again, this time
    // with the Selected type instead of the one StartGame passed.
    for (;; a_arg.m_autoSelectedType = AutoSelectType::Selected) {
        co_await CoOfferStages(a_arg);
        const bool isFreeBattle = Window().GetTabType() == TabType::FreeBattle;
        const KVO_List_StageParam* stage =
            isFreeBattle ? nullptr : StageList::Find(a_arg.m_name, Window().GetSelectedId());
        // A null stage is an error only outside a free battle. After this line a stage that is not
        // a free battle can be dereferenced.
        if (!Window().IsDecide() || (!isFreeBattle && !stage)) co_return GiveControlBack();
        if (isFreeBattle || !StageList::IsLocked(*stage)) {
            co_await CoLaunch(a_arg.m_scene, stage);
            co_return;
        }
        KVO_System::Sound()->PlaySE("SE_OPEN_NOTICE", 1);
        const std::string howToUnlock = fmt::format("{}_UNLOCK_{}", stage->m_difficultyKey, stage->m_stagenum);
        co_await CoOpenPopupUnlock(howToUnlock, false);
    }
}

/// Books the start of the chosen stage, or of a free battle for null, and changes scene.
Task KVO_GlobalCommand::CoLaunch(Scene a_scene, const KVO_List_StageParam* a_stage) {
    float fadeTime = KVO_SceneManager::kFadeSeconds;
    if (IsCurrentCharaExpired()) {
        // The input block stays on for the chooser that the home opens next.
        co_await CoRenewChara(KVO_Home::CallCharaChange);
        // Without a renewal the launch ends here, before the mission count or the stage data has
        // been touched.
        if (!m_isCharaRenewed) co_return;
        fadeTime = 0;  // The advert has left the screen black.
    }

    // The mission grows by the stamina cost, not by one: a stage that costs 10 adds 10.
    KVO_System::UserData()->AddDailyMissionCount(KVO_Define_MissionType::AP_Use, StaminaCost(a_stage));
    KVO_System::UserData()->SaveLater(true);
    if (a_stage && a_stage->m_scenarioId != -1) {
        // After the advert the scenario would play on a black screen, so the picture is faded in
        // first. The fade time is restored too, because the scene change then starts from a
        // visible screen.
        if (fadeTime == 0) {
            fadeTime = KVO_SceneManager::kFadeSeconds;
            co_await KVO_System::Fade()->CoBlackIn(fadeTime);
        }
        co_await CoPlayStageScenario(a_stage->m_scenarioId);
    }
    KVO_LocalDataManager* play = KVO_System::LocalData();
    // Null is stored for a free battle, and CoStartStage later reads a null stage as a run that
    // can be repeated.
    play->SetCurrentStageParam(a_stage);
    play->SetFreeBattle(!a_stage);
    play->SetHonkiSwitch(a_stage && Window().IsHonkiSwitch());

    // The block stays on only if the scene change was accepted. The result is kept for
    // EndSceneFlows, which must not lift the block in the middle of a launch.
    m_isLaunching = KVO_System::SceneManager()->NextScene(a_scene, fadeTime);
    BlockInput(m_isLaunching);
    co_await WaitUntil([&] { return !KVO_System::Fade()->IsFade(); });
    KVO_System::UICommon()->Header()->InitReturnWeight();
}

Task KVO_GlobalCommand::CoOpenPopupUnlock(std::string a_messageKey, bool a_isEnableUnlock) {
    const KVO_Localize* texts = KVO_System::Localize();
    // With m_no left empty the pop-up has one button. The branch below fills it in, which makes
    // two.
    Question notice{"TXT_UI_LOCK_DIFFICULTY", texts->GetText(a_messageKey), "TXT_UI_OK"};
    if (a_isEnableUnlock) {
        notice.m_message += "\n" + texts->GetText("TXT_UI_LOCK_UNLOCK");
        notice.m_yes = "TXT_UI_LOCK_UNLOCK_YES";
        notice.m_no = "TXT_UI_CLOSE";
    }
    // CoStartGame keeps the input block on across this notice and the list that follows, so
    // closing the notice must not lift it.
    notice.m_leavesBlockAlone = true;
    co_await notice.CoAsk();
}

// Plays the current stage again or goes on to the next one. Where neither is possible, it leads
// home.
Task KVO_GlobalCommand::CoStartStage(bool a_isNextStage) {
    KVO_SceneManager* scenes = KVO_System::SceneManager();
    KVO_LocalDataManager* play = KVO_System::LocalData();
    // A second press would advance the stage again, though its scene change is dropped.
    if (scenes->IsBusy()) co_return;

    // A table game is repeated by reloading its scene, with no check of the character's expiry.
    if (IsInTableGame() && !a_isNextStage) {
        ClearSuccess();
        co_return scenes->Reload();
    }
    const KVO_List_StageParam* stage = play->CurrentStageParam();
    // Outside a table game, a null stage is a free battle and counts as a run.
    const bool isRun = !IsInTableGame() && (!stage || stage->IsRunnerStage());
    // The next stage is only looked up here. The move to it waits until the character has been
    // renewed, so a refused renewal leaves the current stage as it was.
    if (!isRun || (a_isNextStage && !play->GetNextStageParam())) co_return KVO_Home::GotoScene(false);

    float fadeTime = KVO_SceneManager::kFadeSeconds;
    if (IsCurrentCharaExpired()) {
        co_await CoRenewChara([this] { StartSceneTask(CoCharaChange()); });
        if (!m_isCharaRenewed) co_return;
        fadeTime = 0;
    }
    // A repeat skips ProgressNextStageParam altogether, since the call would advance the stage.
    if (!a_isNextStage || play->ProgressNextStageParam()) {
        scenes->GotoScene(Scene::Velkor, fadeTime);
    } else {
        KVO_Home::GotoScene(false);
    }
    ClearSuccess();
}

// Null for a null stage, and so for a free battle.
KVO_List_UserDataFlag* KVO_GlobalCommand::GetClearFlag(const KVO_List_StageParam* a_stageParam) const {
    return a_stageParam ? KVO_System::UserData()->GetFlag(a_stageParam->ClearFlagName()) : nullptr;
}

// The current scene runs the task, not this object. Without a scene the task is dropped.
void KVO_GlobalCommand::StartSceneTask(Task a_task) {
    if (KVO_Scene* scene = KVO_System::SceneManager()->GetCurrentScene()) scene->StartTask(std::move(a_task));
}

void KVO_GlobalCommand::EndSceneFlows() {
    // Without the shared UI, Window and BlockInput would go through a null pointer.
    if (!KVO_System::UICommon()) return;
    m_gameStartCoroutine.Stop();
    m_giveupCoroutine.Stop();
    KVO_System::ScenarioManager()->Stop();
    // A flow stopped inside CoOfferStages never reaches the line that hands the input block back
    // to the window, so it is done here.
    Window().SetIsCollisionChange(true);
    KVO_System::UICommon()->Header()->InitReturnWeight();
    // The launch flag is used up: after an accepted scene change the first call keeps the block
    // on, and the next one lifts it.
    BlockInput(std::exchange(m_isLaunching, false));
}
