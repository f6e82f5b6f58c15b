// What the modes of the time control do, and the fast-forward button.
#include "battle/character/CharaManager.h"
#include "battle/controllers/PlayerController.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/system/Pauser.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "ui/Shortcuts.h"

namespace LQM {
namespace {

using Mode = LQM_TimeManager::ControlType;
using PauserList = LQM_TimeManager::PauserList;

constexpr float kZoneMusicPitch = 0.125f;

// Pauser::Pause knows no exceptions, so everything is paused and the exempt ones are woken again.
// A later Pauser::Resume passes over them, since they are no longer paused.
void PauseAllBut(const PauserList& a_exempt) {
    Pauser::Pause();
    for (Pauser* pauser : a_exempt) {
        if (pauser) pauser->OnResume();
    }
}

}  // namespace

void OmbristSystem::SetupTime() {
    // The order matters, because the second call reads the flag set by the first. For (false,
    // true) the button is first freed and then locked; for (true, false) the first call locks it
    // and the second leaves it locked.
    const auto setHardDrop = [this](bool a_isRunning, bool a_isBarred) {
        SetEnableHardDrop(a_isRunning);
        SetEnableHardDropStopIcon(a_isBarred);
    };
    const auto startZone = [=](const PauserList& a_exempt) {
        setHardDrop(false, true);
        KVO_System::Sound()->SetPitchBGM(kZoneMusicPitch);
        PauseAllBut(a_exempt);
    };
    const auto endZone = [this](const PauserList&) {
        SetEnableHardDropStopIcon(false);
        KVO_System::Sound()->SetVolumeBGM(1);
        KVO_System::Sound()->SetPitchBGM(1);
        Pauser::Resume();
    };
    m_timeManager->SetCallback(Mode::PauseMenu, PauseAllBut, [](const PauserList&) { Pauser::Resume(); });
    // Special arts pause nothing here; they end a running fast-forward, with its time scale, and
    // bar the button until they are over.
    m_timeManager->SetCallback(
        Mode::SpecialArts, [=](const PauserList&) { setHardDrop(false, true); },
        [this](const PauserList&) { SetEnableHardDropStopIcon(false); });
    m_timeManager->SetCallback(
        Mode::FastFoward, [=](const PauserList&) { setHardDrop(true, false); },
        [=](const PauserList&) { setHardDrop(false, false); });
    m_timeManager->SetCallback(Mode::Zone, startZone, endZone);
}

void OmbristSystem::OnHardDropButton() {
    // On top of the pause it would swallow the pause's end, and the battle would never go on.
    if (IsPauseOpen()) return;
    ui::PlayCue("SE_HARD_DROP");
    m_timeManager->RequestStartControlType(Mode::FastFoward);
    m_charaManager->PlayerController()->InitInput();
}

void OmbristSystem::EndHardDrop() {
    // Without a running fast-forward there is nothing to end, so no request is made.
    if (m_isEnableHardDrop) m_timeManager->RequestEndControlType(Mode::FastFoward);
}

void OmbristSystem::SetEnableHardDrop(bool a_enabled) {
    Clock::SetTimeScale(a_enabled ? m_hardDropTimeScale : 1);
    m_hardDropButton->SetInteractable(!a_enabled);
    m_screenNoiseAnimator->SetBool("Active", a_enabled);
    ui::SetAllActive(m_hardDropEnableObject, a_enabled);
    m_isEnableHardDrop = a_enabled;
}

void OmbristSystem::SetEnableHardDropStopIcon(bool a_enabled) {
    m_hardDropImage->SetArt(a_enabled ? m_hardDropStopIcon : m_hardDropNormalIcon);
    // While the fast-forward runs the button stays locked whatever the icon; SetEnableHardDrop
    // frees it at the end.
    if (!m_isEnableHardDrop) m_hardDropButton->SetInteractable(!a_enabled);
}

}  // namespace LQM
