/*
 * Moves the filter's strength in a straight line from its present value to a target, enabling the
 * filter for the fade and disabling it once it rests at 0.
 */
#include "battle/effects/CameraPostEffect.h"

namespace LQM {

void CameraPostEffect::Describe(Fields<CameraPostEffect>& a_fields) {
    a_fields.Add("m_shader", &CameraPostEffect::m_shader);
    a_fields.Add("m_strength", &CameraPostEffect::m_strength);
}

void CameraPostEffect::Fade(float a_targetStrength, float a_speed) {
    // A fade that is still under way would otherwise carry the strength off again.
    m_isFade = m_strength != a_targetStrength;
    if (!m_isFade) return;
    m_fadeStartStrength = m_strength;
    m_fadeTargetStrength = a_targetStrength;
    m_fadeAlpha = 0;
    // Turns strength a second into share of the fade a second. From 1 to 0.25 at a speed of 0.5
    // this is 0.5 / 0.75, so the fade takes 1.5 s. The early return above rules out a distance of
    // 0.
    m_fadeSpeed = a_speed / std::abs(m_strength - a_targetStrength);
    SetEnabled(true);
}

void CameraPostEffect::OnUpdate() {
    if (!m_isFade) return;
    m_fadeAlpha = std::min(m_fadeAlpha + Clock::Delta() * m_fadeSpeed, 1.0f);
    m_strength = std::lerp(m_fadeStartStrength, m_fadeTargetStrength, m_fadeAlpha);
    if (m_fadeAlpha < 1) return;
    m_isFade = false;
    // The exact comparison holds, because std::lerp returns the target itself at 1.
    if (m_strength == 0) SetEnabled(false);
}

}  // namespace LQM
