/*
 * Shows talk pages in a window with one frame per style, building on TalkWindow for the page's
 * life and the taps. CoOpen sets up the frame, the tap area and the name before it begins the
 * page, then waits on the shared m_active flag. Typewriter settings act on the single effect that
 * all styles use, so they carry over from page to page.
 */
#include "ui/talk/GOZ_UIMessageWindow.h"

#include "engine/animation/Animator.h"
#include "engine/input/HitArea.h"
#include "engine/text/Label.h"
#include "engine/widgets/Typewriter.h"
#include "ui/Shortcuts.h"

void GOZ_UIMessageWindow::Window::Describe(Fields<Window>& a_fields) {
    a_fields.Add("m_windowStyle", &Window::m_windowStyle).Required();
    a_fields.Add("m_arrow", &Window::m_arrow);
}

void GOZ_UIMessageWindow::Describe(Fields<GOZ_UIMessageWindow>& a_fields) {
    a_fields.Inherit<TalkWindow>();
    a_fields.Add("m_nameLabel", &GOZ_UIMessageWindow::m_nameLabel).Required();
    a_fields.Add("m_messageLabel", &GOZ_UIMessageWindow::m_messageLabel).Required();
    a_fields.Add("m_typewriterEffect", &GOZ_UIMessageWindow::m_typewriterEffect).Required();
    a_fields.Add("m_window", &GOZ_UIMessageWindow::m_window).Required();
    a_fields.Add("m_nextPageAnimator", &GOZ_UIMessageWindow::m_nextPageAnimator).Required();
    a_fields.Add("m_nextPageAnimName", &GOZ_UIMessageWindow::m_nextPageAnimName);
}

std::string GOZ_UIMessageWindow::ConvertMessageTag(std::string a_text) {
    // "Hi [NAME]!" becomes "Hi USERNAME!". CoOpen applies this to the talker's name as well as to
    // the message.
    return ui::ReplaceAll(std::move(a_text), "[NAME]", "USERNAME");
}

void GOZ_UIMessageWindow::OnCreate() {
    TalkWindow::OnCreate();
    Listen(*m_typewriterEffect);
}

Task GOZ_UIMessageWindow::CoOpen(std::string a_name, std::string a_message, WindowStyle a_style, int a_locator) {
    // The node goes on first, since the window may still be inactive when a page is opened.
    GetNode()->SetActive(true);
    ShowStyle(a_style, a_locator);
    m_collider->SetEnabled(true);
    m_nameLabel->SetText(ConvertMessageTag(a_name));
    BeginPage(*m_typewriterEffect, m_messageLabel, ConvertMessageTag(a_message));
    // The wait ends on the flag, not on this particular page, so a page opened meanwhile can
    // prolong it.
    co_await WaitUntil([&] { return !m_active; });
}

Task GOZ_UIMessageWindow::CoClose() {
    // Ending the page lets a waiting CoOpen go on while the closing animation still plays.
    EndPage();
    co_await ui::CoWaitAnimation(m_windowAnimator);
}

void GOZ_UIMessageWindow::ShowStyle(WindowStyle a_style, int a_locator) {
    // at() throws when the style has no entry in m_window, so the list must follow the order of
    // WindowStyle.
    const Window& shown = m_window.at(static_cast<std::size_t>(a_style));
    for (const Window& window : m_window) window.m_windowStyle->SetActive(&window == &shown);
    // With three arrows, locator 1 shows only the second. ArrowDisable is -1, which matches no
    // index, so all of them are hidden.
    for (int index = 0; index < std::ssize(shown.m_arrow); ++index) shown.m_arrow[index]->SetActive(index == a_locator);
}

Typewriter* GOZ_UIMessageWindow::TappedTypewriter() const {
    return m_typewriterEffect;
}

void GOZ_UIMessageWindow::ShowNextPageMark(bool a_isShown) {
    m_nextPageAnimator->SetBool(m_nextPageAnimName, a_isShown);
}

void GOZ_UIMessageWindow::SetTypewriterEffectSpeed(int a_charsPerSecond) {
    // Switches the effect back on, in case DisableTypewriterEffect has turned it off.
    m_typewriterEffect->SetEnabled(true);
    m_typewriterEffect->SetLettersPerSecond(static_cast<float>(a_charsPerSecond));
    m_isPlayingTypeWriter = true;
}

void GOZ_UIMessageWindow::DisableTypewriterEffect() {
    // Finishing first brings out the whole text of the current page. Disabling alone could leave
    // it half written.
    m_typewriterEffect->Finish();
    m_typewriterEffect->SetEnabled(false);
    m_isPlayingTypeWriter = false;
}

void GOZ_UIMessageWindow::SetTalkerNameColor(Color a_color) {
    m_nameLabel->SetColor(a_color);
    // Removes the outline that the two-colour overload may have left on the label.
    m_nameLabel->SetOutline(0);
}

void GOZ_UIMessageWindow::SetTalkerNameColor(Color a_main, Color a_outline) {
    constexpr float kOutlineWidth = 3;
    m_nameLabel->SetColor(a_main);
    m_nameLabel->SetOutline(kOutlineWidth);
    m_nameLabel->SetOutlineColor(a_outline);
}
