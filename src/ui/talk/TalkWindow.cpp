/*
 * Carries one page of talk from BeginPage to its end through two flags: m_active, which IsPlaying
 * reports, and m_isPlayingTypeWriter. The typewriter's finished signal arrives through Listen and
 * turns the next-page mark on. Taps arrive through OnPress and act on release, either completing
 * the text or clearing m_active. The window itself stays up until EndPage starts its closing
 * animation.
 */
#include "ui/talk/TalkWindow.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/SortGroup.h"
#include "engine/input/HitArea.h"
#include "engine/text/Label.h"
#include "engine/widgets/Typewriter.h"
#include "framework/util/KVO_GameObjectExtensions.h"

void TalkWindow::Describe(Fields<TalkWindow>& a_fields) {
    a_fields.Add("m_windowAnimator", &TalkWindow::m_windowAnimator).Required();
    a_fields.Add("m_windowAnimName", &TalkWindow::m_windowAnimName);
}

void TalkWindow::OnCreate() {
    m_panel = GetNode()->Get<SortGroup>();
    m_collider = GetNode()->Get<HitArea>();
    m_initialLayer = GetNode()->Layer();
    m_initialDepth = m_panel->Order();
}

void TalkWindow::Listen(Typewriter& a_typewriter) {
    a_typewriter.Finished().Add(this, [this] { _OnTypewriterFinished(); });
}

void TalkWindow::BeginPage(Typewriter& a_typewriter, Label* a_label, const std::string& a_message) {
    // Ends typing left from the previous page first, so that flags changed by a finish handler
    // during this call are set afresh below.
    a_typewriter.Finish();
    if (a_label) a_label->SetText(a_message);
    m_windowAnimator->SetBool(m_windowAnimName, true);
    m_active = true;
    m_windowPressed = false;
    // With an empty message or a disabled typewriter there is nothing to type: the mark shows at
    // once, and the page only waits for its closing tap.
    m_isPlayingTypeWriter = a_typewriter.IsEnabled() && !a_message.empty();
    ShowNextPageMark(!m_isPlayingTypeWriter);
    if (m_isPlayingTypeWriter) a_typewriter.Restart();
}

void TalkWindow::EndPage() {
    m_active = false;
    m_isPlayingTypeWriter = false;
    m_collider->SetEnabled(false);
    ShowNextPageMark(false);
    m_windowAnimator->SetBool(m_windowAnimName, false);
}

bool TalkWindow::IsWindowShown() const {
    return m_windowAnimator->GetBool(m_windowAnimName);
}

void TalkWindow::OnPress(bool a_isDown) {
    if (a_isDown) {
        _OnWindowPress();
    } else {
        _OnWindowRelease();
    }
}

void TalkWindow::_OnWindowPress() {
    m_windowPressed = TappedTypewriter() != nullptr;
}

void TalkWindow::_OnWindowRelease() {
    Typewriter* typewriter = TappedTypewriter();
    // The exchange comes first so that the press is used up even when there is no typewriter. A
    // release whose press was not recorded does nothing.
    if (!std::exchange(m_windowPressed, false) || !typewriter) return;
    if (typewriter->IsTyping()) {
        typewriter->Finish();
    } else {
        m_active = false;
    }
}

void TalkWindow::_OnTypewriterFinished() {
    if (!m_active) return;
    // Drops a press that is still held when the text runs out, so its release does not end the
    // page the moment it is complete.
    m_windowPressed = false;
    m_isPlayingTypeWriter = false;
    ShowNextPageMark(true);
}

void TalkWindow::ShowPanel(bool a_isShown, bool a_takesTaps) {
    GetNode()->SetAlpha(a_isShown ? 1 : 0);
    // IsWindowShown reads the flag that BeginPage sets on the animator, so taps can be enabled
    // only between BeginPage and EndPage.
    m_collider->SetEnabled(a_takesTaps && IsWindowShown());
    m_windowPressed = false;
}

void TalkWindow::SetDrawOrder(int a_layer, int a_depth) {
    KVO_GameObjectExtensions::SetLayerRecursively(GetNode(), a_layer);
    m_panel->SetOrder(a_depth);
}
