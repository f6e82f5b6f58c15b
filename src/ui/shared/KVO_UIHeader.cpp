/*
 * Runs the header bar that is kept across scenes: it slides the bar and the return button through
 * animator flags, and finds typed widgets behind the spawner slots. The bar moves on the
 * animator's main flag, while the return button has a layer of its own whose weight is raised only
 * when it is needed. The menu button's state is worked out again in every late update from the
 * game's own setting and from whatever stands in the way.
 */
#include "ui/shared/KVO_UIHeader.h"

#include "engine/animation/Animator.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_SceneManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/displays/KVO_UISceneTitle.h"
#include "ui/windows/WindowStack.h"

namespace {

constexpr int kReturnLayer = 1;

}  // namespace

void KVO_UIHeader::Describe(Fields<KVO_UIHeader>& a_fields) {
    // The accessors follow these slots without a null test, so every slot has to be filled.
    a_fields.Add("m_uiSceneTitle", &KVO_UIHeader::m_uiSceneTitle).Required();
    a_fields.Add("m_uiReturnButton", &KVO_UIHeader::m_uiReturnButton).Required();
    a_fields.Add("m_uiGiveupButton", &KVO_UIHeader::m_uiGiveupButton).Required();
    a_fields.Add("m_uiRuleButton", &KVO_UIHeader::m_uiRuleButton).Required();
    a_fields.Add("m_uiGameMenuButton", &KVO_UIHeader::m_uiGameMenuButton).Required();
    a_fields.Add("m_uiCredit", &KVO_UIHeader::m_uiCredit).Required();
    a_fields.Add("m_uiStamina", &KVO_UIHeader::m_uiStamina).Required();
    a_fields.Add("m_uiRank", &KVO_UIHeader::m_uiRank).Required();
    a_fields.Add("m_uiRankChanger", &KVO_UIHeader::m_uiRankChanger).Required();
    a_fields.Add("m_uiFinishSaved", &KVO_UIHeader::m_uiFinishSaved).Required();
    a_fields.Add("m_uiNotSaved", &KVO_UIHeader::m_uiNotSaved).Required();
    a_fields.Add("m_uiDailyMission", &KVO_UIHeader::m_uiDailyMission).Required();
    a_fields.Add("m_uiMissionProgress", &KVO_UIHeader::m_uiMissionProgress).Required();
    a_fields.Add("m_uiGameSpeed", &KVO_UIHeader::m_uiGameSpeed).Required();
    a_fields.Add("m_uiNextStageButton", &KVO_UIHeader::m_uiNextStageButton).Required();
    a_fields.Add("m_uiShareButton", &KVO_UIHeader::m_uiShareButton).Required();
    a_fields.Add("m_uiRestartButton", &KVO_UIHeader::m_uiRestartButton).Required();
    a_fields.Add("m_uiCharaChangeButton", &KVO_UIHeader::m_uiCharaChangeButton).Required();
    a_fields.Add("m_animator", &KVO_UIHeader::m_animator).Required();
}

void KVO_UIHeader::OnCreate() {
    GetNode()->KeepAcrossScenes();
}

void KVO_UIHeader::OnStart() {
    // The header starts switched off. Open only sets an animator flag, so the node has to be
    // activated separately before the bar can be seen.
    GetNode()->SetActive(false);
}

// Windows and scene changes come and go by themselves, so the button follows them in every frame, also while the
// scene is held still behind a question.
void KVO_UIHeader::OnLateUpdate() {
    EnableGameMenu();
}

void KVO_UIHeader::SetGameMenuEnabled(bool a_isEnabled) {
    m_isGameMenuEnabled = a_isEnabled;
    EnableGameMenu();
}

void KVO_UIHeader::EnableGameMenu() const {
    // Null when the spawned widget isn't a KVO_UIButton, hence the test below.
    KVO_UIButton* button = UIGameMenuButton();
    // A scene held still stands behind a question, or waits to be replaced.
    const bool isInTheWay =
        WindowStack::Shared().Top() || KVO_System::SceneManager()->IsBusy() || TheWorld().IsHoldingScenes();
    // The game's setting is kept apart from the passing obstacles. If the game allows the button
    // and a window opens, the button goes off, and it comes back in the first update after the
    // window closes. If the game forbids it meanwhile, it stays off.
    const bool isEnabled = m_isGameMenuEnabled && !isInTheWay;
    // This runs in every frame, so the button is touched only when its state really changes.
    if (button && button->buttonEnabled() != isEnabled) button->SetButtonEnabled(isEnabled);
}

void KVO_UIHeader::Open() {
    m_animator->SetBool(ui::kIsOpen, true);
}

void KVO_UIHeader::Close() {
    m_animator->SetBool(ui::kIsOpen, false);
}

void KVO_UIHeader::Invisible() {
    // Clearing the flag too makes the next Open a real change from false to true.
    Close();
    m_animator->Play("Invisible");
}

void KVO_UIHeader::OpenReturn() {
    SlideReturn(true);
}

void KVO_UIHeader::CloseReturn() {
    SlideReturn(false);
}

void KVO_UIHeader::InitReturnWeight() {
    m_animator->SetLayerWeight(kReturnLayer, 0);
}

Task KVO_UIHeader::CoOpenReturn() {
    OpenReturn();
    // The weight may drop only after the slide has ended, or the layer would lose its hold on the
    // button midway. IsOpenReturn stays true afterwards.
    co_await ui::CoWaitAnimation(m_animator, kReturnLayer);
    InitReturnWeight();
}

void KVO_UIHeader::SlideReturn(bool a_isOpen) {
    // CoOpenReturn leaves the weight at 0, so it is raised again before each slide, or the
    // movement wouldn't show.
    m_animator->SetLayerWeight(kReturnLayer, 1);
    m_animator->SetBool("IsOpenReturn", a_isOpen);
}

KVO_UISceneTitle* KVO_UIHeader::UISceneTitle() const {
    return dynamic_cast<KVO_UISceneTitle*>(m_uiSceneTitle->UIObject());
}
KVO_UIButton* KVO_UIHeader::UIReturnButton() const {
    return dynamic_cast<KVO_UIButton*>(m_uiReturnButton->UIObject());
}
KVO_UIButton* KVO_UIHeader::UIGiveupButton() const {
    return dynamic_cast<KVO_UIButton*>(m_uiGiveupButton->UIObject());
}
KVO_UIButton* KVO_UIHeader::UIRuleButton() const {
    return dynamic_cast<KVO_UIButton*>(m_uiRuleButton->UIObject());
}
KVO_UIButton* KVO_UIHeader::UIGameMenuButton() const {
    return dynamic_cast<KVO_UIButton*>(m_uiGameMenuButton->UIObject());
}
