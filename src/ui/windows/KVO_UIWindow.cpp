/*
 * Gives pop-ups their common life cycle: start, open, take an answer, close. OnStart wires the
 * buttons and switches the node off; CoOpen then clears the old answer, joins the window stack and
 * plays the animation. A button or a tap outside arrives in OnEnterButton, which stores the answer
 * and usually closes the window. Switching the node off ends every closing, and OnDisable does the
 * cleanup.
 */
#include "ui/windows/KVO_UIWindow.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/windows/WindowStack.h"

void KVO_UIWindow::Describe(Fields<KVO_UIWindow>& a_fields) {
    a_fields.Add("m_buttonBaseList", &KVO_UIWindow::m_buttonBaseList);
    a_fields.Add("m_labelList", &KVO_UIWindow::m_labelList);
    a_fields.Add("m_animator", &KVO_UIWindow::m_animator);
    a_fields.Add("m_isEnableFilter", &KVO_UIWindow::m_isEnableFilter);
    a_fields.Add("m_isEnableEnterClose", &KVO_UIWindow::m_isEnableEnterClose);
    a_fields.Add("m_isEnableFrameOutPressClose", &KVO_UIWindow::m_isEnableFrameOutPressClose);
    a_fields.Add("m_isCollisionChange", &KVO_UIWindow::m_isCollisionChange);
}

void KVO_UIWindow::OnStart() {
    for (int index = 0; index < std::ssize(m_buttonBaseList); ++index) {
        const KVO_UIObject* base = m_buttonBaseList[index];
        KVO_UIButton* button = base ? base->GetNode()->GetBelow<KVO_UIButton>(Search::IncludeInactive) : nullptr;
        if (button) button->SetClickCallback([this](int a_index) { return OnEnterButton(a_index); }, index);
        // Added even when null, so that the index in m_buttonList stays that of m_buttonBaseList
        // and of the reported answer.
        m_buttonList.emplace_back(button);
    }
    m_isWired = true;
    GetNode()->SetActive(false);
}

void KVO_UIWindow::OnEnable() {
    // Until it has started, a window is active only in order to start.
    if (m_isWired) StartTask(CoOpen());
}

void KVO_UIWindow::OnDisable() {
    // Done here because both CoClose and Dismiss end by switching the node off.
    WindowStack::Shared().Remove(*this);
    m_isOpening = false;
    m_isClosing = false;
}

Task KVO_UIWindow::CoOpen() {
    m_return = 0;
    m_isFixed = false;
    m_isClosing = false;
    ++m_openingCount;
    GetNode()->SetActive(true);
    m_isOpening = true;
    WindowStack::Shared().Push(*this);
    // Waiting in a task of the window's own ends the opening even if the caller's task dies.
    TaskHandle animation = StartTask(CoAnimateOpening());
    co_await animation;
}

Task KVO_UIWindow::CoAnimateOpening() {
    co_await ui::CoAnimate(m_animator, true);
    m_isOpening = false;
}

Task KVO_UIWindow::CoClose() {
    if (!IsOpen()) co_return;
    // Remembers which opening is being closed. If this was opening 3 and the window reopens during
    // the animation, the count is 4 and the node stays on.
    const int opening = m_openingCount;
    m_isClosing = true;
    WindowStack::Shared().Undim(*this);
    co_await ui::CoAnimate(m_animator, false);
    if (opening == m_openingCount) GetNode()->SetActive(false);
}

Task KVO_UIWindow::OnEnterButton(int a_index) {
    // Stored before closing, so the answer is there for whoever waits on the window.
    m_return = a_index;
    m_isFixed = true;
    if (m_isEnableEnterClose) co_await CoClose();
}

Task KVO_UIWindow::CoWaitClosed() {
    co_await WaitUntil([&] { return !IsOpen(); });
}

void KVO_UIWindow::OnPress(bool /*a_isDown*/) {
    if (m_isEnableFrameOutPressClose && IsLive()) StartTask(OnEnterButton(kOutside));
}

void KVO_UIWindow::Dismiss() {
    if (!IsOpen() || !m_isWired) return;
    // An earlier answer survives: a window answered with 2 still returns 2, an unanswered one
    // returns kOutside.
    if (!std::exchange(m_isFixed, true)) m_return = kOutside;
    GetNode()->SetActive(false);
}

bool KVO_UIWindow::IsOpen() const {
    return GetNode()->IsActive();
}

KVO_UIButton* KVO_UIWindow::GetButton(int a_index) const {
    // Can also be null for a valid index, if no button was found there at the start.
    return a_index >= 0 && a_index < std::ssize(m_buttonList) ? m_buttonList[a_index].Ptr() : nullptr;
}

Label* KVO_UIWindow::GetLabel(int a_index) const {
    return a_index >= 0 && a_index < std::ssize(m_labelList) ? m_labelList[a_index].Ptr() : nullptr;
}

void KVO_UIWindow::SetLabelTextKey(int a_index, std::string_view a_key) {
    if (Label* label = GetLabel(a_index)) label->SetText(ui::TextOf(a_key));
}

void KVO_UIWindow::SetButtonTextKey(int a_index, std::string_view a_key) {
    if (KVO_UIButton* button = GetButton(a_index)) button->SetTextKey(a_key);
}

Animator* KVO_UIWindow::Animator() const {
    return m_animator;
}
