/*
 * Tints the widget while the key is held and reports each change to the owner.
 */
#include "ui/controls/KVO_UIKey.h"

#include "engine/graphics/Drawable.h"

void KVO_UIKey::Describe(Fields<KVO_UIKey>& a_fields) {
    a_fields.Add("m_hoverColor", &KVO_UIKey::m_hoverColor);
    a_fields.Add("m_uiWidget", &KVO_UIKey::m_uiWidget).Required();
}

void KVO_UIKey::OnCreate() {
    m_defaultColor = m_uiWidget->GetColor();
}

void KVO_UIKey::OnPress(bool a_isDown) {
    m_uiWidget->SetColor(a_isDown ? m_hoverColor : m_defaultColor);
    // Runs before m_isHover changes, so the owner should use the argument: IsHover still gives the
    // earlier state here.
    if (m_onHverFunc) m_onHverFunc(a_isDown);
    m_isHover = a_isDown;
}
