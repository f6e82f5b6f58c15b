/*
 * Runs a timed pulse of blur. Activate sets the peak and the duration and enables the effect,
 * OnUpdate moves the strength along the pulse and disables the effect at its end, and Apply passes
 * the current strength to the shader.
 */
#include "runner/camera/RZT_CameraRadialBlur.h"

#include "engine/graphics/Screen.h"

void RZT_CameraRadialBlur::Describe(Fields<RZT_CameraRadialBlur>& a_fields) {
    a_fields.Add("m_intensity", &RZT_CameraRadialBlur::m_intensity);
    a_fields.Add("_shader", &RZT_CameraRadialBlur::_shader);
    a_fields.Add("_sampleCount", &RZT_CameraRadialBlur::_sampleCount);
    a_fields.Add("_strength", &RZT_CameraRadialBlur::_strength);
    a_fields.Add("_centerX", &RZT_CameraRadialBlur::_centerX);
    a_fields.Add("_centerY", &RZT_CameraRadialBlur::_centerY);
}

void RZT_CameraRadialBlur::Activate(Vec3 a_position, float a_strength, float a_time) {
    SetEnabled(true);
    m_isActivate = true;
    m_targetPosition = a_position;
    m_targetStrength = a_strength;
    m_targetTime = a_time;
    m_currentTime = 0;
    // Starting from zero keeps IsIdle true until the first update has worked out a strength.
    _strength = 0;
}

void RZT_CameraRadialBlur::OnUpdate() {
    if (!m_isActivate) return;
    m_currentTime += Clock::Delta();
    m_isActivate = m_currentTime < m_targetTime;
    // A triangle over the duration: for strength 0.8 over 2 s, 0.5 s gives 0.8 * (1 - 0.5) = 0.4,
    // 1 s gives 0.8 and 1.5 s gives 0.4 again. A duration of 0 has already ended the pulse above,
    // so it never reaches the division.
    _strength = m_isActivate ? m_targetStrength * (1 - std::abs(2 * m_currentTime / m_targetTime - 1)) : 0;
    SetEnabled(m_isActivate);
}

void RZT_CameraRadialBlur::Apply(EffectPass& a_pass) {
    _material.SetShader(_shader.m_name);
    _material.SetInt("_SampleCount", _sampleCount);
    _material.SetFloat("_Strength", _strength);
    _material.SetFloat("_CenterX", _centerX);
    _material.SetFloat("_CenterY", _centerY);
    // Blurring into the small buffer, and enlarging that, takes the fewest samples.
    m_sourceBlur.Resize(Screen::PictureSize() / std::max(m_intensity, 1));
    a_pass.Draw(a_pass.Source(), m_sourceBlur, &_material);
    a_pass.Output(m_sourceBlur);
}
