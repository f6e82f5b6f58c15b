/*
 * Opens and closes an element by switching its node and setting the animator's bool. Opening
 * normally runs through OnEnable, which the node's activation sets off, while closing is a task
 * that switches the node off after its animation. Two flags, m_isOpenEnabled and m_isInsideOpen,
 * tell OnEnable how much of the opening to do.
 */
#include "ui/controls/KVO_UIObject.h"

#include "engine/animation/Animator.h"
#include "ui/Shortcuts.h"

void KVO_UIObject::Describe(Fields<KVO_UIObject>& a_fields) {
    a_fields.Add("m_animator", &KVO_UIObject::m_animator);
    a_fields.Add("m_openSEName", &KVO_UIObject::m_openSEName).Names("cue");
    a_fields.Add("m_closeSEName", &KVO_UIObject::m_closeSEName).Names("cue");
    a_fields.Add("m_isOpenEnabled", &KVO_UIObject::m_isOpenEnabled);
}

void KVO_UIObject::OnEnable() {
    if (!m_isOpenEnabled) return;
    if (!m_isInsideOpen) ui::PlayCue(m_openSEName);
    PlayOpenAnim();
}

void KVO_UIObject::OnStart() {
    // Keeps a parent that was recorded before the start.
    if (!m_defaultParent) SetDefaultParent();
}

void KVO_UIObject::Open() {
    // While closing, the node is still active and switching it on would not set off OnEnable. So
    // the task is stopped before it can switch the node off, and the animation is turned back
    // here.
    if (m_closing.IsRunning()) {
        m_closing.Stop();
        PlayOpenAnim();
    }
    ui::PlayCue(m_openSEName);
    m_isInsideOpen = true;
    SetActive(true);
    m_isInsideOpen = false;
}

Task KVO_UIObject::CoOpen() {
    Open();
    co_await ui::CoAnimate(m_animator, true);
}

void KVO_UIObject::Close() {
    // Ignores an inactive element and a second call during the closing. Only a closing started
    // here is held in m_closing, where Open can stop it.
    if (GetNode()->IsActiveInTree() && !m_closing.IsRunning()) m_closing = StartTask(CoClose());
}

Task KVO_UIObject::CoClose() {
    ui::PlayCue(m_closeSEName);
    // Without an animator this ends at once, and the element disappears without delay.
    co_await ui::CoAnimate(m_animator, false);
    SetActive(false);
}

void KVO_UIObject::PlayOpenAnim() {
    if (m_animator) m_animator->SetBool(ui::kIsOpen, true);
}

void KVO_UIObject::PlayCloseAnim() {
    if (m_animator) m_animator->SetBool(ui::kIsOpen, false);
}

void KVO_UIObject::SetActive(bool a_isActive) {
    GetNode()->SetActive(a_isActive);
}

void KVO_UIObject::SetParent(Node* a_parent) {
    // Switching the node off and on below would otherwise replay the opening with its cue. The
    // former value is put back, as the opening may have been disabled already.
    const bool wasOpenEnabled = std::exchange(m_isOpenEnabled, false);
    GetNode()->SetParent(a_parent);
    if (a_parent) GetNode()->SetLayer(a_parent->Layer());
    SetActive(false);
    SetActive(true);
    m_isOpenEnabled = wasOpenEnabled;
}

void KVO_UIObject::DefaultParent() {
    SetParent(m_defaultParent);
}

void KVO_UIObject::SetDefaultParent() {
    m_defaultParent = GetNode()->Parent();
}

Animator* KVO_UIObject::Animator() const {
    return m_animator;
}
