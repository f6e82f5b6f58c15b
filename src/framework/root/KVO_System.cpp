/*
 * Registers the first KVO_System as the one root and brings up its managers. Instance makes the
 * root on demand and OnCreate registers it. SetupAsync then awaits the set-up steps in order and
 * raises m_isReady last, the flag that KVO_SystemTap checks before it plays anything.
 */
#include "framework/root/KVO_System.h"

#include "engine/core/Core.h"
#include "engine/graphics/Screen.h"
#include "framework/adverts/KVO_AdMob.h"
#include "framework/adverts/KVO_Advertise.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UISpawnObject.h"

using namespace engine;

namespace {

constexpr int kStartFrameRate = 60;

/// Weak, so the registration ends with the root.
Ref<KVO_System> s_instance;

}  // namespace

KVO_System* KVO_System::Instance() {
    // The new root's OnCreate stores it in s_instance, which the return below relies on.
    if (!s_instance) Instantiate(Template("KVO_System"));
    return s_instance;
}

bool KVO_System::Exists() {
    return s_instance;
}

void KVO_System::Assert(bool a_condition, std::string_view a_message) {
    if (!a_condition) Log::Error("{}", a_message);
}

void KVO_System::OnCreate() {
    if (s_instance) {
        Log::Error("Duplicate KVO System");
        // Only the component goes, and the early return leaves the first root registered.
        DestroyComponent();
        return;
    }
    s_instance = this;
    GetNode()->KeepAcrossScenes();
    Clock::SetTargetFrameRate(kStartFrameRate);
}

void KVO_System::OnPause(bool a_isPaused) {
    // Saves on entering the pause, not on leaving it.
    if (a_isPaused) m_userDataManager->Save(false);
}

Task KVO_System::SetupAsync() {
    if (m_isReady) co_return;
    co_await CoSetup();
    m_isReady = true;
}

Task KVO_System::CoSetup() {
    // The first frame shows the black that the game opens on; the shared windows are built behind it.
    co_await NextFrame();
    // The shared windows come first because ApplySavedSettings reaches into m_uiCommon. An
    // existing m_uiCommon is kept.
    if (m_uiCommonPrefab && !m_uiCommon) co_await CoSetupUICommon();
    m_soundManager->Setup();
    // Must be read before ApplySavedSettings sets the saved resolution rate, or the default size
    // would be the changed one.
    m_defaultScreenSize = Screen::Resolution();
    co_await m_particleManager->CoSetup();
    // The saved values go to the command object and the frame rate window, so both must exist by
    // now.
    ApplySavedSettings();
    m_advertise->Admob()->CreateAndLoadRewardedAd();
}

Task KVO_System::CoSetupUICommon() {
    m_uiCommon = Instantiate<KVO_UICommon>(m_uiCommonPrefab);
    // The shared windows switch themselves off in their start hooks.
    co_await NextFrame();
    m_uiCommon->GetNode()->SetParent(GetNode());
    m_uiCommon->GetNode()->SetLocalPosition({0, 0, 0});
    co_await m_uiCommon->CoSetup();
}

void KVO_System::ApplySavedSettings() {
    const KVO_UserDataManager& saved = *m_userDataManager;
    m_globalCommand->SetResolutionRate(saved.GetFloat("PRM_FLT_RESOLUTION")->GetValue());
    m_globalCommand->SetFrameRateIndex(saved.GetInt("PRM_INT_FPS_INDEX")->GetValue());
    m_uiCommon->FPSWindowBase()->GetNode()->SetActive(saved.GetFlag("PRM_FLAG_IS_DISP_FPS")->GetValue());
}
