/*
 * Looks up a text by its key, shows it on one label and runs the animation that opens and closes
 * the line.
 */
#include "ui/notices/KVO_UIMessageWindow.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "ui/Shortcuts.h"

void KVO_UIMessageWindow::Describe(Fields<KVO_UIMessageWindow>& a_fields) {
    a_fields.Add("m_uiText", &KVO_UIMessageWindow::m_uiText).Required();
    a_fields.Add("m_animator", &KVO_UIMessageWindow::m_animator).Required();
}

Task KVO_UIMessageWindow::CoOpen(std::string a_textKey) {
    m_targetText = ui::TextOf(a_textKey);
    // Emptied first, so the previous message does not show during the opening animation.
    m_uiText->SetText("");
    co_await ui::CoAnimate(m_animator, true);
    m_uiText->SetText(m_targetText);
}

Task KVO_UIMessageWindow::CoClose() {
    return ui::CoAnimate(m_animator, false);
}

void KVO_UIMessageWindow::Reset() {
    m_targetText.clear();
    m_uiText->SetText("");
    // The flag is lowered along with the jump, so the animator is not left told to open.
    m_animator->SetBool(ui::kIsOpen, false);
    m_animator->Play("Hidden");
}
