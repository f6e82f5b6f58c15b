// How every play ends: success, failure or giving up.

#include "framework/Prelude.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/commands/Question.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_GameScene.h"
#include "framework/scene/KVO_SceneManager.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/home/KVO_Home.h"
#include "runner/camera/RZT_CameraPostEffect.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/notices/KVO_UIIssue.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/talk/KVO_UIBalloon.h"
#include "ui/windows/KVO_UICommonGameMenuPopupWindow.h"

namespace {

using ClearState = KVO_GlobalCommand::ClearState;

// Seconds between the success flag and the pose flag. ClearSuccess has to cancel the call if it
// comes within this time.
constexpr float kPoseDelay = 0.25f;
// Strength lost per unit of clock time, so the fade from 1 to 0 spans 1 / 0.5 = 2 units whatever
// the frame rate.
constexpr float kSepiaFadeSpeed = 0.5f;
constexpr float kBannerHoldSeconds = 1.5f;
constexpr float kResultMusicDelay = 1;
constexpr int kRainbowStars = 3;

// May be null, so callers test the row before they read a field of it.
const KVO_List_StageParam* CurrentStage() {
    return KVO_System::LocalData()->CurrentStageParam();
}

// True also means that both the stage row and the hub exist. The flows ask again after a wait,
// since either may have gone by then.
bool IsEndingRun() {
    return CurrentStage() && CurrentStage()->m_isEnding == 1 && RZT_VelkorSystem::Instance();
}

/// Lets the ending stage's clock run out, and then brings the colour back.
Task CoPlayEnding() {
    co_await Seconds(RZT_VelkorSystem::RestTime());
    // The run is checked again on every pass, because the scene can change during the wait and the
    // sepia may only be touched while the hub is there.
    for (float progress = 0; progress <= 1 && IsEndingRun(); progress += kSepiaFadeSpeed * Clock::Delta()) {
        RZT_VelkorSystem::CameraSepia()->SetStrength(1 - progress);
        co_await NextFrame();
    }
    // The last step can overshoot: after 0.99 comes perhaps 1.01, which ends the loop with a
    // strength of 0.01 still set. This clears the rest.
    if (IsEndingRun()) RZT_VelkorSystem::CameraSepia()->SetStrength(0);
}

// Counts every clear, and raises the stage's own flag only as far as the clear deserves. A first
// clear by advert leaves ForceClear (1), and a later real clear makes it NormalClear (2). A
// further clear by advert then passes both branches and leaves the 2 in place.
void BookClear(bool a_isWatchAd) {
    KVO_UserDataManager* saved = KVO_System::UserData();
    saved->AddClearCount();
    KVO_List_UserDataFlag* flag = KVO_System::LocalData()->StageClearFlag();
    if (!flag) return;
    // Runs only while the flag is still unset, so this counter grows by one for a newly cleared
    // stage and not for each repeated clear.
    if (!flag->GetValue()) {
        KVO_System::LocalData()->SetInitialStageClear(true);
        if (KVO_List_UserDataInt* stages = saved->GetInt("PRM_INT_STAGE_CLEAR_NUM")) stages->AddValue(1);
        flag->SetValueInt(static_cast<int>(ClearState::ForceClear));
    }
    if (!a_isWatchAd) flag->SetValueInt(static_cast<int>(ClearState::NormalClear));
}

// Stores what the run itself achieved, for the character and the stage it was played with.
void BookRun(RZT_VelkorSystem& a_hub, int a_stageNum) {
    KVO_UserDataManager* saved = KVO_System::UserData();
    const int chara = saved->GetIntValue("PRM_INT_CHARA_INDEX");
    if (KVO_List_UserDataInt* best = saved->GetInt(UserDataDefinitions::BestScoreName(chara, a_stageNum))) {
        // The old best has to reach the hub before the next line overwrites it. With a best of 800
        // and a score of 950 the hub gets 800 and the entry 950; with a score of 700 the entry
        // stays at 800.
        a_hub.SetLastHighScore(best->GetValue());
        best->SetValue(std::max(best->GetValue(), RZT_VelkorSystem::GetScore()));
    }
    for (int slot = 0; slot < kRainbowStars; ++slot) {
        KVO_List_UserDataFlag* star = saved->GetFlag(UserDataDefinitions::RainbowStarName(a_stageNum, slot));
        // A slot without a saved entry is passed over, and does not add to the total either.
        if (!star || !RZT_VelkorSystem::IsRainbowStar(slot)) continue;
        star->SetValue(true);
        saved->AddRainbowStarCount(1);
    }
}

// Due only on stages whose row asks for it, and only while the saved value is still 0.
bool IsReviewDue() {
    return CurrentStage() && CurrentStage()->m_isReview == 1 &&
           KVO_System::UserData()->GetIntValue("PRM_FLAG_IS_REVIEW_POPUP") == 0;
}

/// The header is the only way on from here, so a game always gets its restart button, and a lost one the way home.
/// Her balloon lies where the buttons come, so it goes first.
Task CoOfferWayOn(bool a_isSuccess) {
    co_await KVO_System::UICommon()->Balloon()->CoClose();
    KVO_UIHeader* header = KVO_System::UICommon()->Header();
    header->GetNode()->SetActive(true);
    // Success offers the next stage and failure offers giving up, never both.
    header->UINextStageButton()->SetActive(a_isSuccess);
    header->UIGiveupButton()->SetActive(!a_isSuccess);
    header->UIGameMenuButton()->SetActive(false);
    // The cast gives null in any other kind of scene, and the restart button then stays as it was.
    if (dynamic_cast<KVO_GameScene*>(KVO_System::SceneManager()->GetCurrentScene()))
        header->UIRestartButton()->SetActive(true);
    header->Open();
}

// Never returns, so nothing after an await of it runs. The flow stays alive until its task is
// ended from outside, as a scene task is when the scene is left.
Task CoIdle() {
    for (;;) co_await NextFrame();
}

}  // namespace

// The end check stands here and not in CoSuccessGame, because CoCheatClear awaits that task
// directly and may do so after a failure. The false books the clear as a normal one.
void KVO_GlobalCommand::SuccessGame() {
    if (!RZT_VelkorSystem::IsGameEnd()) StartSceneTask(CoSuccessGame(false));
}

// The clear and the run are booked before the banner opens, so a player who leaves the scene
// during the banner, the review or the capture keeps them in the saved entries.
Task KVO_GlobalCommand::CoSuccessGame(bool a_isWatchAd) {
    m_isSuccessGame = true;
    // Called by name, so the text must match the one registered in Describe and the one cancelled
    // in ClearSuccess.
    CallLater("SetSuccessPose", kPoseDelay);
    if (IsEndingRun()) co_await CoPlayEnding();

    KVO_SoundManager* sound = KVO_System::Sound();
    sound->StopBGM();
    sound->PlayBGM("BGM_STAGECLEAR");
    sound->SetVolumeSE(1);
    sound->StopSE("SE_TIMER");
    BookClear(a_isWatchAd);
    // CoCheatClear arrives here with the block still raised. Without this the header's buttons
    // would come up behind it.
    KVO_System::UICommon()->CollisionBlock()->SetActive(false);
    // Outside a run there is no score and there are no stars to book, but BookClear has counted
    // the clear all the same.
    if (RZT_VelkorSystem::Instance() && CurrentStage())
        BookRun(*RZT_VelkorSystem::Instance(), CurrentStage()->m_stagenum);

    co_await KVO_System::UICommon()->Issue()->CoOpen(KVO_UIIssue::Type::Success);
    if (IsReviewDue()) co_await CoReview();
    co_await Seconds(kBannerHoldSeconds);
    // The picture is taken before CoOfferWayOn changes the header and its buttons.
    co_await CoShareImageCapture();
    // Comes after the booking, so that the conditions are compared with the new counts, stars and
    // best score.
    CheckFlagCondition();
    co_await CoOfferWayOn(true);
    co_await Seconds(kResultMusicDelay);
    sound->PlayBGM("BGM_RESULT");
    co_await CoIdle();
}

void KVO_GlobalCommand::ClearSuccess() {
    m_isSuccessGame = false;
    m_isSuccessPose = false;
    // A call still waiting would otherwise set the pose again up to a quarter of a second after
    // this reset.
    CancelCalls("SetSuccessPose");
}

void KVO_GlobalCommand::FailureGame() {
    StartSceneTask(CoFailureGame());
}

Task KVO_GlobalCommand::CoFailureGame() {
    KVO_System::LocalData()->AddADCounter(KVO_System::Parameter()->SystemParam().addMissAdGameCount);
    // Nothing in this flow lowers the block again. CoCheatClear relies on that: a raised block
    // together with an open banner tells it that the run has failed.
    KVO_System::UICommon()->CollisionBlock()->SetActive(true);
    KVO_System::UserData()->SaveLater(false);
    KVO_SoundManager* sound = KVO_System::Sound();
    sound->StopBGM();
    // The ending stage runs with the effects turned down, and a fall there ends the run before its clock would turn
    // them up again.
    sound->SetVolumeSE(1);
    sound->PlaySE("SE_GAME_FAILURE", 1);
    sound->StopSE("SE_TIMER");
    if (IsEndingRun()) {
        // The colour returns at once instead of fading, and the frame after it lets the change be
        // drawn before the banner opens.
        RZT_VelkorSystem::CameraSepia()->SetStrength(0);
        co_await NextFrame();
    }
    co_await KVO_System::UICommon()->Issue()->CoOpen(KVO_UIIssue::Type::Failure);
    co_await CoShareImageCapture();
    co_await CoOfferWayOn(false);
    co_await CoIdle();
}

Task KVO_GlobalCommand::CoGiveupGame() {
    Question giveUp{"TXT_UI_CAUTION", "TXT_UI_CAUTION_GIVEUP", "TXT_UI_YES", "TXT_UI_NO"};
    // The game stands still behind the question, so that a no leaves everything as it was.
    TheWorld().HoldScenes(true);
    co_await giveUp.CoAsk();
    if (!giveUp.m_isYes) co_return TheWorld().HoldScenes(false);
    KVO_System::LocalData()->ResetStageData();
    KVO_System::UserData()->SaveLater(true);
    // Must come before the hold is set from IsBusy below. If a scene change has begun the hold
    // stays; if none has, it is lifted and the game does not remain frozen.
    KVO_Home::GotoScene(false);
    // On the way home the scene stays still until it is replaced.
    TheWorld().HoldScenes(KVO_System::SceneManager()->IsBusy());
}

Task KVO_GlobalCommand::CoGameMenu() {
    KVO_UIWindow* menu = KVO_System::UICommon()->GameMenuPopup();
    co_await menu->CoOpen();
    co_await menu->CoWaitClosed();
}

// The text is taken by value, so the task owns it and does not depend on the caller's tokens after
// its first wait.
Task KVO_GlobalCommand::CoWinningCondition(std::string a_message) {
    if (!a_message.empty()) m_winningCondition = std::move(a_message);
    Question condition{"TXT_UI_SUCCESS_CONDITION", m_winningCondition, "TXT_UI_OK"};
    co_await condition.CoAsk();
}

void KVO_GlobalCommand::CheatClearGame() {
    StartSceneTask(CoCheatClear());
}

// Offers to turn a failure, or a run still going on, into a clear. A no puts the input block back
// as it was meant to be; a yes goes on into the success flow and, as that never finishes, does not
// come back.
Task KVO_GlobalCommand::CoCheatClear() {
    Node* block = KVO_System::UICommon()->CollisionBlock();
    // Has to be read before the next line raises the block. A success also leaves the banner open
    // but lowers the block, so only both together mean a failure.
    const bool hasFailed = KVO_System::UICommon()->Issue()->IsActive() && block->IsActive();
    block->SetActive(true);
    Question chance = Question::FromStem("TXT_UI_FAILURE_CHANCE");
    // This flow raises and restores the block itself, so the question is told to keep its hands
    // off it.
    chance.m_leavesBlockAlone = true;
    m_isWatchAd = false;
    co_await chance.CoAlert();
    m_isWatchAd = chance.m_isYes;
    if (!m_isWatchAd) co_return block->SetActive(hasFailed);

    // Success and failure share one banner, so the failure is taken down before CoSuccessGame
    // opens it again.
    KVO_System::UICommon()->Issue()->Deactive();
    KVO_System::LocalData()->SetCheatClear(KVO_LocalDataManager::CheatClearType::BREAK);
    KVO_System::UserData()->AddDailyMissionCount(KVO_Define_MissionType::Total_SuccessCount, 1);
    co_await CoSuccessGame(true);
}
