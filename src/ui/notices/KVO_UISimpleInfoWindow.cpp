/*
 * Sets the text of a box and runs its animation, while m_isOpen records whether it is on show.
 */
#include "ui/notices/KVO_UISimpleInfoWindow.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "ui/Shortcuts.h"

void KVO_UISimpleInfoWindow::Describe(Fields<KVO_UISimpleInfoWindow>& a_fields) {
    a_fields.Add("m_animator", &KVO_UISimpleInfoWindow::m_animator).Required();
    a_fields.Add("m_textLabel", &KVO_UISimpleInfoWindow::m_textLabel).Required();
}

void KVO_UISimpleInfoWindow::SetText(const std::string& a_text) {
    m_textLabel->SetText(a_text);
}

Task KVO_UISimpleInfoWindow::CoOpen() {
    m_isOpen = true;
    co_await ui::CoAnimate(m_animator, true);
}

Task KVO_UISimpleInfoWindow::CoClose() {
    // The flag falls only after this wait, so IsOpen stays true while the box is still closing.
    co_await ui::CoAnimate(m_animator, false);
    m_isOpen = false;
}
