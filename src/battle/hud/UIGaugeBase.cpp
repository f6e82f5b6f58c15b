/*
 * Sets a bar's width as a share of the width its sprite has at the start; derived gauges do the
 * easing and pass in the share.
 */
#include "battle/hud/UIGaugeBase.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"

void UIGaugeBase::Describe(Fields<UIGaugeBase>& a_fields) {
    a_fields.Add("m_animator", &UIGaugeBase::m_animator).Required();
    a_fields.Add("m_normalGauge", &UIGaugeBase::m_normalGauge).Required();
    a_fields.Add("m_addSpeed", &UIGaugeBase::m_addSpeed);
    a_fields.Add("m_subSpeed", &UIGaugeBase::m_subSpeed);
}

engine::Animator* UIGaugeBase::Animator() const {
    return m_animator;
}

void UIGaugeBase::OnStart() {
    // Must be read before ShowShare shrinks the sprite, as it is the full width for every later
    // call.
    m_defaultWidth = m_normalGauge->Size().x;
    ShowShare(0);
}

void UIGaugeBase::ShowShare(float a_share) {
    // A width of exactly 0 would give the sprite its natural width.
    constexpr float kEmptyWidth = 0.001f;
    // Until OnStart has run the width is 0, and calls have no effect.
    if (m_defaultWidth <= 0) return;
    m_normalGauge->SetSize({std::max(kEmptyWidth, m_defaultWidth * Clamp01(a_share)), m_normalGauge->Size().y});
}
