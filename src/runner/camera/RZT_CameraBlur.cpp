/*
 * Lays the last kept frame over the current picture, then copies the blend back into the buffer,
 * so traces of older frames carry on into later ones.
 */
#include "runner/camera/RZT_CameraBlur.h"

#include "engine/graphics/Screen.h"

void RZT_CameraBlur::Describe(Fields<RZT_CameraBlur>& a_fields) {
    a_fields.Add("m_intensity", &RZT_CameraBlur::m_intensity);
    a_fields.Add("m_material", &RZT_CameraBlur::m_material);
    a_fields.Add("m_force", &RZT_CameraBlur::m_force);
}

void RZT_CameraBlur::Apply(EffectPass& a_pass) {
    m_shading.SetShader(m_material.m_name);
    m_shading.SetFloat("_Blend", m_force);
    // A divisor below 1 is raised to 1, so intensity 0 keeps the frame at full size.
    m_sourceLast.Resize(Screen::PictureSize() / std::max(m_intensity, 1));
    a_pass.Overlay(m_sourceLast, a_pass.Source(), &m_shading);
    a_pass.Draw(a_pass.Source(), m_sourceLast);
}
