#pragma once

#include "engine/graphics/ShaderEffect.h"
#include "framework/Prelude.h"

/// A full-screen effect on the course camera, which is off until it is given some strength.
class RZT_CameraPostEffect : public ShaderEffect {
public:
    static void Describe(Fields<RZT_CameraPostEffect>& a_fields) {
        a_fields.Add("m_shader", &RZT_CameraPostEffect::m_shader);
        a_fields.Add("m_strength", &RZT_CameraPostEffect::m_strength);
    }

    void SetStrength(float a_strength) {
        m_strength = a_strength;
        SetEnabled(a_strength != 0);
    }

    void OnCreate() override { SetEnabled(false); }
};
