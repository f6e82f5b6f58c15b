// RZT_VelkorStage: the intro, the gathering storm, the ending and the goal, each as it plays out over time.
#include "engine/animation/Animator.h"
#include "engine/graphics/Camera.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/util/KVO_WaitForAnimation.h"
#include "meta/heroine/KVO_Chara.h"
#include "runner/camera/RZT_Camera.h"
#include "runner/camera/RZT_CameraPostEffect.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/scene/RZT_VelkorStage.h"
#include "runner/weather/RZT_Back.h"
#include "ui/Shortcuts.h"

namespace {

using Hub = RZT_VelkorSystem;

/// The intro animator's "Phase".
enum class IntroPhase { Titles, Leave, Reveal };

constexpr float kInstantZoomSpeed = 100;
constexpr float kTitleSeconds = 3;
constexpr float kBeatSeconds = 0.5f;
constexpr float kIntroFaceSeconds = 1.2f;

constexpr float kFirstZoomOutSpeed = 2;
constexpr float kZoomOutGain = 0.5f;
constexpr float kZoomOutSpeedLimit = 16;
constexpr float kZoomOutInterval = 0.1f;

constexpr float kCloudDelay = 5;
constexpr float kRainDelay = 7.5f;
constexpr float kCloudyVolume = 0.5f;
constexpr float kVolumeStep = 0.01f;

constexpr float kResultZoomSpeed = 3.5f;
constexpr float kResultZoomSeconds = 1.25f;
constexpr float kFlareSeconds = 0.4f;
constexpr float kSunFlashSeconds = 0.7f;
constexpr float kSepiaSpeed = 0.5f;

void SetPhase(Animator* a_intro, IntroPhase a_phase) {
    a_intro->SetInt("Phase", static_cast<int>(a_phase));
}

// The volume falls by 0.01 a frame, so the length of a fade is counted in frames and not in
// seconds: from 1 to 0.5 takes about fifty.
Task CoLowerMusic(float a_from, float a_to) {
    for (float volume = a_from; volume >= a_to; volume -= kVolumeStep) {
        KVO_System::Sound()->SetVolumeBGM(volume);
        co_await NextFrame();
    }
}

}  // namespace

Task RZT_VelkorStage::OnPostSetup() {
    co_await KVO_GameScene::OnPostSetup();
    StartTask(CoMain());
}

Task RZT_VelkorStage::CoMain() {
    m_camera->SetZoom(true, kInstantZoomSpeed);
    // The clock stands still until the intro is over and is let go just before the phase changes
    // to Start.
    m_isTimeCount = false;
    if (m_stage->m_isEnableLensFlare == 1) m_lensFlareAnimator->SetTrigger("In");
    if (m_stage->m_isEnding == 1) ui::SetAllActive(m_endingDeactiveList, false);
    co_await CoIntro();

    m_player->Fall();
    // Runs beside the zoom, since waiting here would hold back the clock and the Start phase for
    // the two seconds of the fade.
    if (m_stage->m_isEnding == 1) StartTask(CoEnding());
    m_isTimeCount = true;
    Hub::SetGamePhase(Hub::GamePhaseType::Start);
    co_await NextFrame();
    co_await Seconds(kBeatSeconds);
    co_await CoZoomOut();
    if (m_stage->m_isThunderStart == 1) co_await CoGatherStorm();
}

Task RZT_VelkorStage::CoIntro() {
    Hub::StageCamera()->SetEnabled(false);
    SetPhase(m_interStageAnimCtrl, IntroPhase::Titles);
    co_await NextFrame();
    co_await Seconds(kTitleSeconds);
    co_await KVO_WaitForAnimation(m_interStageAnimCtrl);
    co_await Seconds(kBeatSeconds);

    m_interStageChara->PlayFace(m_stage->m_index);
    m_interStageChara->Animator()->SetTrigger("StartJump");
    co_await Seconds(kBeatSeconds);
    SetPhase(m_interStageAnimCtrl, IntroPhase::Leave);
    // The change of phase is given a frame to reach the animator; otherwise the wait could look at
    // the clip before it.
    co_await NextFrame();
    co_await KVO_WaitForAnimation(m_interStageAnimCtrl);
    SetPhase(m_interStageAnimCtrl, IntroPhase::Reveal);
    co_await NextFrame();

    // The course is drawn again only after the animator has had a frame in Reveal, and the player
    // begins to fall while that animation still plays.
    Hub::StageCamera()->SetEnabled(true);
    m_uiBackButton->SetActive(true);
    m_player->ChangeFacialPose(m_stage->m_index, kIntroFaceSeconds);
    m_player->StartFall();
    co_await KVO_WaitForAnimation(m_interStageAnimCtrl);
}

Task RZT_VelkorStage::CoZoomOut() {
    for (float speed = kFirstZoomOutSpeed; speed < kZoomOutSpeedLimit; speed += kZoomOutGain) {
        m_camera->SetZoom(false, speed);
        co_await Seconds(kZoomOutInterval);
    }
}

/// A run that has ended keeps its music: the result's must not be faded out.
Task RZT_VelkorStage::CoGatherStorm() {
    co_await Seconds(kCloudDelay);
    // Asked again after each long wait, as the run may have ended meanwhile.
    if (Hub::IsGameEnd()) co_return;
    if (m_back) m_back->Thunder();
    co_await CoLowerMusic(1, kCloudyVolume);
    co_await Seconds(kRainDelay);
    if (Hub::IsGameEnd()) co_return;
    // RZT_Rain registers a method under this name and starts its rain; RZT_Nature registers only
    // End and so takes no part.
    if (m_natureObject) m_natureObject->Broadcast("Thunder");
    // Goes on from the volume where the first fade left off. RZT_Thunder sets it back to 1 when it
    // breaks the storm.
    co_await CoLowerMusic(kCloudyVolume, 0);
}

Task RZT_VelkorStage::CoResult() {
    const bool clearsUp = m_stage->m_isRainEnd == 1;
    // Stops the rain and the drifting particles alike, since both register End.
    if (clearsUp && m_natureObject) m_natureObject->Broadcast("End");
    if (clearsUp && m_back) m_back->End();
    m_camera->SetZoom(true, kResultZoomSpeed);
    m_uiCommonAnim->SetBool("IsOpen", false);
    co_await Seconds(kResultZoomSeconds);
    // Without clearing up, the result is over after 1.25 seconds; with it, the flare comes then
    // and the flash 0.4 seconds later.
    if (!clearsUp) co_return;
    m_lensFlareAnimator->SetTrigger("In");
    co_await Seconds(kFlareSeconds);
    Hub::Flash(1, kSunFlashSeconds);
}

Task RZT_VelkorStage::CoEnding() {
    KVO_System::Sound()->SetVolumeSE(0);
    for (float strength = 0; strength <= 1; strength += Clock::Delta() * kSepiaSpeed) {
        Hub::CameraSepia()->SetStrength(strength);
        co_await NextFrame();
    }
}
