/*
 * Eases a shown life value after the character's real life and draws it as a share of the maximum.
 * Setup binds the character, empties the shown value and places the zone marker; OnUpdate does
 * nothing until a character is bound.
 */
#include "battle/hud/UILifeGauge.h"

#include "battle/character/Chara.h"
#include "battle/tables/BallGameRows.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "framework/util/KVO_TransformExtensions.h"

void UILifeGauge::Describe(Fields<UILifeGauge>& a_fields) {
    a_fields.Inherit<UIGaugeBase>();
    a_fields.Add("m_enableZoneMemori", &UILifeGauge::m_enableZoneMemori).Required();
    a_fields.Add("m_enableZoneMrmoriMin", &UILifeGauge::m_enableZoneMrmoriMin);
    a_fields.Add("m_enableZoneMrmoriMax", &UILifeGauge::m_enableZoneMrmoriMax);
}

void UILifeGauge::Setup(Chara* a_chara) {
    m_chara = a_chara;
    m_currentParam = 0;
    const LMQ_List_ZoneParam* zone = a_chara ? a_chara->ZoneParam() : nullptr;
    Node* marker = m_enableZoneMemori->GetNode();
    // A character without zone data gets no marker.
    marker->SetActive(zone != nullptr);
    if (!zone) return;
    // With the default ends of -556 and 1410, a rate of 0.5 puts the marker at x = 427.
    KVO_TransformExtensions::SetLocalPositionX(
        marker, Lerp(m_enableZoneMrmoriMin, m_enableZoneMrmoriMax, zone->beginDamageRate));
}

void UILifeGauge::OnUpdate() {
    constexpr float kHeavyLoss = 100;
    if (!m_chara) return;
    m_animator->SetBool("Rainbow", false);
    m_animator->SetBool("Flash", false);

    const float life = m_chara->Life();
    // Easing gets ever closer without quite arriving, so only whole parts are compared: 249.3
    // counts as having reached 249.8.
    if (std::trunc(m_currentParam) < std::trunc(life)) {
        m_currentParam = Lerp(m_currentParam, life, Clock::Delta() * m_addSpeed);
    }
    if (std::trunc(m_currentParam) > std::trunc(life)) {
        m_currentParam = Lerp(m_currentParam, life, Clock::Delta() * m_subSpeed);
        // The gap is measured after this frame's easing. A large loss sets "Damage" first and
        // "DamageS" as well once the gap is under 100; both stay set until the bar has caught up.
        m_animator->SetBool(m_currentParam - life >= kHeavyLoss ? "Damage" : "DamageS", true);
    } else {
        m_animator->SetBool("DamageS", false);
        m_animator->SetBool("Damage", false);
    }
    ShowShare(InverseLerp(0, m_chara->LifeMax(), m_currentParam));
}
