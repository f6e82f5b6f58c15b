/*
 * Ties the pop-up's life to the battle's pause: PreOpen() requests the pause and PostClose()
 * either ends it or leaves for the title, depending on the answer. The back log only hides the
 * window, so the pop-up stays open and PostClose() does not run until a real close.
 */
#include "battle/ui/UIPausePopup.h"

#include "battle/scene/SorunaScene.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/ui/UISettingPopup.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/Button.h"
#include "framework/root/KVO_System.h"
#include "ui/Shortcuts.h"

using LQM::OmbristSystem;

namespace {

constexpr auto kPauseMenu = LQM::LQM_TimeManager::ControlType::PauseMenu;
constexpr float kStepAsideSeconds = 0.2f;

}  // namespace

void UIPausePopup::Describe(Fields<UIPausePopup>& a_fields) {
    a_fields.Inherit<UIPopup>();
    a_fields.Add("m_filter", &UIPausePopup::m_filter);
    a_fields.Add("m_logButton", &UIPausePopup::m_logButton);
    a_fields.Add("m_optionButton", &UIPausePopup::m_optionButton);
    a_fields.Add("m_sharelButton", &UIPausePopup::m_sharelButton);
    a_fields.Method("OnOpenSettingPopup", &UIPausePopup::OnOpenSettingPopup);
}

void UIPausePopup::OnStart() {
    // The base connects the decide and cancel buttons; without this call neither would give an
    // answer.
    UIPopup::OnStart();
    if (m_logButton) m_logButton->Clicked().Add(this, &UIPausePopup::OnLogButton);
    if (m_optionButton) m_optionButton->Clicked().Add(this, &UIPausePopup::OnOptionButton);
    if (m_sharelButton) m_sharelButton->Clicked().Add(this, &UIPausePopup::OnShareButton);
}

void UIPausePopup::PreOpen() {
    SetFilterActive(true);
    if (OmbristSystem* system = OmbristSystem::Instance()) system->TimeManager()->RequestStartControlType(kPauseMenu);
}

void UIPausePopup::PostClose() {
    // Runs after the closing animation, so the battle resumes only once the window is gone.
    // Close() alone leaves the earlier answer in place, and that one is read here.
    if (!IsDecide()) {
        HQV::SorunaScene::GotoScene(HQV::SorunaScene::Type::Title);
    } else if (OmbristSystem* system = OmbristSystem::Instance()) {
        system->TimeManager()->RequestEndControlType(kPauseMenu);
    }
}

void UIPausePopup::OnLogButton() {
    // The running check drops a second press during the short wait in CoLogButton(), which also
    // relies on the instance tested here.
    if (IsEnableButton() && OmbristSystem::Instance() && !m_logTask.IsRunning()) m_logTask = StartTask(CoLogButton());
}

Task UIPausePopup::CoLogButton() {
    OmbristSystem::Instance()->OnButtonEnableBackLog();
    OmbristSystem::UIAnimator()->SetTrigger("HUDOut");
    SetShown(false);
    // The filter stays up while the window animates out.
    co_await Seconds(kStepAsideSeconds);
    SetFilterActive(false);
}

void UIPausePopup::OnLogCancelButton() {
    // If the log is closed within the 0.2 seconds, the task still waits to switch the filter off;
    // stopped first, it cannot undo the line that switches it on.
    m_logTask.Stop();
    SetShown(true);
    SetFilterActive(true);
    if (Animator* hud = OmbristSystem::UIAnimator()) hud->SetTrigger("PauseButtonIn");
}

void UIPausePopup::OnOpenSettingPopup() {
    if (!IsEnableButton()) return;
    ui::PlayCue("SE_ENTER");
    KVO_System::UISettingPopup()->Open();
}

void UIPausePopup::SetFilterActive(bool a_isActive) {
    if (m_filter) m_filter->SetActive(a_isActive);
}
