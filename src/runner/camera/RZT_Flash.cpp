#include "runner/camera/RZT_Flash.h"

#include "engine/graphics/Sprite.h"

void RZT_Flash::Describe(Fields<RZT_Flash>& a_fields) {
    a_fields.Add("m_sprite", &RZT_Flash::m_sprite).Required();
}

void RZT_Flash::OnCreate() {
    m_sprite->SetColor(Color::White().WithAlpha(0));
}

void RZT_Flash::Flash(float a_force, float a_time) {
    m_isFlash = true;
    m_targetForce = a_force;
    m_currentTime = 0;
    m_time = a_time;
}

void RZT_Flash::OnStep() {
    if (!m_isFlash) return;
    m_currentTime += Clock::Delta();
    m_isFlash = m_currentTime < m_time;
    // Past its peak it drops to half at once, which makes it flicker like lightning.
    const float halves = m_currentTime / (m_time / 2);
    m_sprite->SetAlpha(halves <= 1 ? Lerp(0.0f, m_targetForce, halves) : Lerp(m_targetForce, 0.0f, halves - 0.5f));
}
