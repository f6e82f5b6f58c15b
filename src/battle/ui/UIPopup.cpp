/*
 * Runs a window through opening, answering and closing. Open() notes the current scene and starts
 * CoOpen(), which accepts presses only after its animation. A press goes through Answer() to
 * Close(), and CoClose() animates out, calls PostClose() and deactivates the node, whereupon
 * OnDisable() resets the state for the next opening. Subclasses hook in through PreOpen(),
 * BeginOpen() and PostClose().
 */
#include "battle/ui/UIPopup.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/util/KVO_WaitForAnimation.h"
#include "ui/Shortcuts.h"

void UIPopup::Describe(Fields<UIPopup>& a_fields) {
    a_fields.Add("m_animator", &UIPopup::m_animator).Required();
    a_fields.Add("m_animLayerName", &UIPopup::m_animLayerName);
    a_fields.Add("m_openAnimKey", &UIPopup::m_openAnimKey);
    a_fields.Add("m_openSE", &UIPopup::m_openSE).Names("cue");
    a_fields.Add("m_enterSE", &UIPopup::m_enterSE).Names("cue");
    a_fields.Add("m_cancelSE", &UIPopup::m_cancelSE).Names("cue");
    a_fields.Add("m_decideButton", &UIPopup::m_decideButton);
    a_fields.Add("m_cancelButton", &UIPopup::m_cancelButton);
    a_fields.Add("m_titleText", &UIPopup::m_titleText);
    a_fields.Add("m_messageText", &UIPopup::m_messageText);
    a_fields.Add("m_scrollRect", &UIPopup::m_scrollRect);
    // The cast picks the overload without arguments, since the bare name would be ambiguous.
    a_fields.Method("Open", static_cast<void (UIPopup::*)()>(&UIPopup::Open));
    a_fields.Method("Close", &UIPopup::Close);
}

void UIPopup::OnStart() {
    if (m_decideButton) m_decideButton->Clicked().Add(this, &UIPopup::OnDecideButton);
    if (m_cancelButton) m_cancelButton->Clicked().Add(this, &UIPopup::OnCancelButton);
}

// The root's pop-ups outlive the scene, and must not follow the player into the next one.
void UIPopup::OnUpdate() {
    // Deactivates at once, without the closing animation or a call to PostClose(). Scenes are
    // compared by name, so reloading the same one leaves the pop-up up.
    if (m_openedIn && *m_openedIn != TheWorld().ActiveSceneName()) GetNode()->SetActive(false);
}

void UIPopup::OnDisable() {
    m_openedIn.reset();
    m_isEnableButton = false;
}

void UIPopup::Open() {
    // m_openedIn is cleared only in OnDisable(), so a call during the closing animation is ignored
    // too.
    if (m_openedIn) return;
    GetNode()->SetActive(true);
    m_openedIn = TheWorld().ActiveSceneName();
    m_transition = StartTask(CoOpen());
}

void UIPopup::Open(std::string_view a_titleKey, std::string_view a_messageKey) {
    // The texts are replaced even if the pop-up is already up and Open() then does nothing.
    if (m_titleText) m_titleText->SetText(ui::TextOf(a_titleKey));
    if (m_messageText) m_messageText->SetText(ui::TextOf(a_messageKey));
    Open();
}

void UIPopup::Close() {
    if (!IsLive()) return;
    // Stops an unfinished opening, which would otherwise enable the buttons in the middle of the
    // closing.
    m_transition.Stop();
    m_transition = StartTask(CoClose());
}

void UIPopup::SetShown(bool a_isShown) {
    m_animator->SetBool(m_openAnimKey, a_isShown);
}

void UIPopup::Answer(bool a_isDecide, const std::string& a_se) {
    // Only the first press counts, whichever button it comes from.
    if (!m_isEnableButton) return;
    m_isDecide = a_isDecide;
    m_isEnableButton = false;
    ui::PlayCue(a_se);
    Close();
}

Task UIPopup::CoOpen() {
    PreOpen();
    ui::PlayCue(m_openSE);
    SetShown(true);
    m_isEnableButton = false;
    co_await NextFrame();
    if (m_scrollRect) m_scrollRect->ResetPosition();
    BeginOpen();
    co_await CoWaitAnimation();
    m_isEnableButton = true;
}

Task UIPopup::CoClose() {
    SetShown(false);
    co_await NextFrame();
    co_await CoWaitAnimation();
    // Called while the node is still active, so whoever waits on IsActive() continues after the
    // subclass has finished.
    PostClose();
    GetNode()->SetActive(false);
}

Task UIPopup::CoWaitAnimation() {
    KVO_WaitForAnimation animation(m_animator, m_animator->FindLayer(m_animLayerName), 1);
    co_await animation;
}
