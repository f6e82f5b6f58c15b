/*
 * Runs a timed pulse of blur: Activate stores its peak and length, OnUpdate works out the strength
 * for the moment, and Apply draws a shrunken copy of the picture through the shader with it.
 */
#include "battle/effects/CameraRadialBlur.h"

#include "framework/util/KVO_Interp.h"

namespace LQM {
namespace {

constexpr float kDefaultStrength = 0.5f;

}  // namespace

void CameraRadialBlur::Describe(Fields<CameraRadialBlur>& a_fields) {
    a_fields.Add("m_intensity", &CameraRadialBlur::m_intensity);
    a_fields.Add("_shader", &CameraRadialBlur::m_shader);
    a_fields.Add("_sampleCount", &CameraRadialBlur::m_sampleCount);
    a_fields.Add("_strength", &CameraRadialBlur::m_strength);
    a_fields.Add("_centerX", &CameraRadialBlur::m_centerX);
    a_fields.Add("_centerY", &CameraRadialBlur::m_centerY);
}

CameraRadialBlur::CameraRadialBlur() {
    m_strength = kDefaultStrength;
}

void CameraRadialBlur::Activate(Vec3 a_position, float a_strength, float a_time) {
    SetEnabled(true);
    m_isActivate = true;
    m_targetPosition = a_position;
    m_targetStrength = a_strength;
    m_targetTime = a_time;
    // A call during a pulse starts over from the beginning with the new values.
    m_currentTime = 0;
}

void CameraRadialBlur::OnUpdate() {
    if (!m_isActivate) return;
    m_currentTime += Clock::Delta();
    // Comes before the division below, so a pulse of length 0 just ends.
    if (m_currentTime >= m_targetTime) {
        m_isActivate = false;
        m_strength = 0;
        SetEnabled(false);
        return;
    }
    // Runs from 0 to 2 over the pulse, rising up to 1 and falling after it. In a pulse of 0.4 s,
    // 0.1 s gives EaseOut(0.5) and 0.3 s gives EaseIn(0.5).
    const float halves = 2 * m_currentTime / m_targetTime;
    m_strength = m_targetStrength * (halves < 1 ? KVO_Interp::EaseOut(halves) : KVO_Interp::EaseIn(2 - halves));
}

void CameraRadialBlur::Apply(EffectPass& a_pass) {
    // A 1920 by 1080 picture with a factor of 4 is blurred at 480 by 270. Factors below 1 count as
    // 1, and no side shrinks below one pixel.
    m_sourceBlur.Resize(glm::max(a_pass.Source().Size() / std::max(m_intensity, 1), Vec2i(1)));
    a_pass.Draw(a_pass.Source(), m_sourceBlur);

    Shading& shading = Parameters();
    shading.SetShader(m_shader.m_name);
    shading.SetInt("_SampleCount", m_sampleCount);
    shading.SetFloat("_Strength", m_strength);
    shading.SetFloat("_CenterX", m_centerX);
    shading.SetFloat("_CenterY", m_centerY);
    a_pass.Output(m_sourceBlur, &shading);
}

}  // namespace LQM
