/*
 * Applies the rules that end a run, and sets up and releases what the scene shares with the rest
 * of the program. OnStart takes the chosen stage from the hub, and OnStep then tests in a fixed
 * order for a fall, a win, the end of the time and a death. The outcome is kept in the hub's game
 * phase and in m_isEnd and m_isGameOver; once one of these marks the end, the later rules no
 * longer run. CoEnd gives back the tap receiver that OnStart claimed.
 */
#include "runner/scene/RZT_VelkorStage.h"

#include <array>

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/PointerRouter.h"
#include "engine/text/Label.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_TransformExtensions.h"
#include "runner/camera/RZT_Camera.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"

namespace {

using Hub = RZT_VelkorSystem;
using Phase = RZT_VelkorSystem::GamePhaseType;

// World heights. A rescue is tried again in each step between -31 and -40, so a refused jump can
// still succeed a little lower.
constexpr float kRescueHeight = -31;
constexpr float kLostHeight = -40;
constexpr float kSplashHeight = -25;
constexpr float kRetryHeight = 40;
constexpr int kLeastLifeForRescue = 2;

// The spelling must equal what GetStateName returns, "Recieve" included. Keep the size equal to
// the number of names: a spare slot would be an empty text, which matches the empty name before
// the first state change.
constexpr std::array<std::string_view, 10> kHalfZoomStates{
    "Attack", "JumpAttack", "Avoid", "JumpAvoid", "Eludo", "Walk2", "JumpSmall", "FallSmall", "Recieve", "JumpRecieve"};

// The life is paid only once the jump is accepted. At least 2 are needed, so a rescue leaves 1 or
// more. Ending at exactly -31 keeps the caller's "below" test from firing again at once.
void RescueIfAble(RZT_PlayerChara& a_player) {
    if (a_player.CharaParam()->isRecoveryFallout != 1 || a_player.Life() < kLeastLifeForRescue) return;
    if (!a_player.ServivalJump()) return;
    a_player.SetLife(a_player.Life() - 1);
    KVO_TransformExtensions::SetPositionY(a_player.GetNode(), kRescueHeight);
}

}  // namespace

void RZT_VelkorStage::Describe(Fields<RZT_VelkorStage>& a_fields) {
    using Self = RZT_VelkorStage;
    a_fields.Inherit<KVO_GameScene>();
    a_fields.Add("m_camera", &Self::m_camera).Required();
    a_fields.Add("m_interStageAnimCtrl", &Self::m_interStageAnimCtrl).Required();
    a_fields.Add("m_interStagePoseTutorial", &Self::m_interStagePoseTutorial);
    a_fields.Add("m_interStagePoseNormal", &Self::m_interStagePoseNormal);
    a_fields.Add("m_interStagePoseHard", &Self::m_interStagePoseHard);
    a_fields.Add("m_interStagePlayerChara", &Self::m_interStagePlayerChara);
    a_fields.Add("m_interStageCharaTargetPoint", &Self::m_interStageCharaTargetPoint).Required();
    a_fields.Add("m_restTimeLabel", &Self::m_restTimeLabel).Required();
    a_fields.Add("m_goalDistanceLabel", &Self::m_goalDistanceLabel).Required();
    a_fields.Add("m_uiRainbowStarSprite", &Self::m_uiRainbowStarSprite);
    a_fields.Add("m_itemParam", &Self::m_itemParam).Required();
    a_fields.Add("m_tileParam", &Self::m_tileParam).Required();
    a_fields.Add("m_courseTitleLabel", &Self::m_courseTitleLabel).Required();
    a_fields.Add("m_stageTitleLabel", &Self::m_stageTitleLabel).Required();
    a_fields.Add("m_stageSubtitleLabel", &Self::m_stageSubtitleLabel).Required();
    a_fields.Add("m_restLabel", &Self::m_restLabel).Required();
    a_fields.Add("m_uiCommonAnim", &Self::m_uiCommonAnim).Required();
    a_fields.Add("m_backSpawner", &Self::m_backSpawner).Required();
    a_fields.Add("m_backFrontSpawner", &Self::m_backFrontSpawner).Required();
    a_fields.Add("m_natureSpawner", &Self::m_natureSpawner).Required();
    a_fields.Add("m_lensFlareAnimator", &Self::m_lensFlareAnimator).Required();
    a_fields.Add("m_psDeadFall", &Self::m_psDeadFall).Required();
    a_fields.Add("m_endingDeactiveList", &Self::m_endingDeactiveList);
    a_fields.Add("m_uiStarOutTarget", &Self::m_uiStarOutTarget).Required();
    a_fields.Add("m_uiBackButton", &Self::m_uiBackButton).Required();
}

void RZT_VelkorStage::OnStart() {
    // The loading steps read m_stage without a null check, so this has to come before them.
    m_stage = Hub::CurrentStage();
    Hub::SetGamePhase(Phase::Ready);
    Hub::SetStarCount(0);
    if (KVO_System::Instance()->IsReady()) SetEnableGameRuleButton(false);
    m_uiBackButton->SetActive(false);
    // The router is shared, so this claim lasts until CoEnd clears it.
    PointerRouter::Shared().SetTapReceiver(GetNode());
}

Task RZT_VelkorStage::CoEnd() {
    KVO_System::UserData()->SaveLater(true);
    KVO_System::Particle()->StopAll();
    PointerRouter::Shared().SetTapReceiver(nullptr);
    co_await KVO_GameScene::CoEnd();
}

// Quitting in the middle of a run raises the ad counter; after the end of the game it costs
// nothing.
void RZT_VelkorStage::OnQuit() {
    if (Hub::IsGameEnd()) return;
    KVO_System::LocalData()->AddADCounter(KVO_System::Parameter()->SystemParam().addPenarlyAdGameCount);
    KVO_System::UserData()->Save(false);
}

void RZT_VelkorStage::OnStep() {
    // Steps can come while loading still waits, before LoadPlayer has set the character.
    if (!m_player) return;
    // Tested ahead of the return below, so a character still drops out with its splash after the
    // run has been decided.
    const bool hasFallenOut = !m_isDeadFall && CheckFallingOut();
    if (m_isEnd || m_isGameOver || Hub::GamePhase() == Phase::Failure) return;

    if (KVO_System::GlobalCommand()->IsSuccessGame()) {
        Hub::SetGamePhase(Phase::Success);
        StartTask(CoResult());
        m_isEnd = m_isGameOver = true;
        return;
    }
    UpdateHalfZoom();
    // Must precede the IsDead test below: running out of time sets Failure, and from the next step
    // on the return above would keep that test from being reached.
    if (m_isTimeCount) CountDownTime();
    for (int slot = 0; slot < std::ssize(m_uiRainbowStarSprite); ++slot) {
        m_uiRainbowStarSprite[slot]->GetNode()->SetActive(Hub::IsRainbowStar(slot));
    }
    if (hasFallenOut || m_player->IsDead()) {
        Hub::SetGamePhase(Phase::Failure);
        KVO_System::GlobalCommand()->FailureGame();
        m_isGameOver = true;
    }
}

bool RZT_VelkorStage::CheckFallingOut() {
    Node* player = m_player->GetNode();
    if (player->WorldPosition().y < kRescueHeight) RescueIfAble(*m_player);
    // The height is read again after the rescue. From -45 with 3 lives, the character is back at
    // -31 with 2 lives and is not lost.
    if (player->WorldPosition().y > kLostHeight) return false;

    Node* splash = m_psDeadFall->GetNode();
    splash->SetWorldPosition({player->WorldPosition().x, kSplashHeight, 0});
    // Switching off first makes the switch on a real change when the node is still active from an
    // earlier fall.
    splash->SetActive(false);
    splash->SetActive(true);
    Hub::ShakeCamera();
    KVO_System::Sound()->PlaySE("SE_DEADFALL");

    // A tutorial fall costs nothing: the character drops in again from above at the same x,
    // without its old vertical speed. m_isDeadFall stays false, so this can repeat.
    if (m_stage->m_isTutorial == 1) {
        KVO_TransformExtensions::SetPositionY(player, kRetryHeight);
        m_player->Fall();
        m_player->InitVelocityY();
        return false;
    }
    m_player->DetachBalloonAll();
    player->SetActive(false);
    m_isDeadFall = true;
    return true;
}

void RZT_VelkorStage::UpdateHalfZoom() const {
    const bool isClose = std::ranges::find(kHalfZoomStates, m_player->GetStateName()) != kHalfZoomStates.end();
    if (isClose != m_camera->IsHalfZoom()) m_camera->SetHalfZoom(isClose);
}

void RZT_VelkorStage::CountDownTime() {
    Hub::SetRestTime(std::max(Hub::RestTime() - Clock::Delta(), 0.0f));
    if (Hub::RestTime() > 0) return;
    // Stops the count, so the end of the time is handled once. In a tutorial nothing else happens.
    m_isTimeCount = false;
    if (m_stage->m_isTutorial == 1) return;
    KVO_System::Sound()->SetVolumeSE(1);
    m_player->Kill();
    Hub::SetGamePhase(Phase::Failure);
}
