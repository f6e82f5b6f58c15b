#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ScreenEffect.h"
#include "engine/graphics/ShaderName.h"
#include "engine/graphics/Shading.h"
#include "framework/Prelude.h"

/// A pulse of blur that smears the course away from a point of the screen.
class RZT_CameraRadialBlur : public ScreenEffect {
public:
    static void Describe(Fields<RZT_CameraRadialBlur>& a_fields);

    /// Rises to the strength at half the time, and falls again.
    void Activate(Vec3 a_position, float a_strength, float a_time);
    void SetStrength(float a_strength) { _strength = a_strength; }

    bool IsIdle() const override { return _strength <= 0 || _shader.m_name.empty(); }
    void Apply(EffectPass& a_pass) override;
    void OnCreate() override { SetEnabled(false); }
    void OnUpdate() override;

private:
    int m_intensity = 1;  ///< The picture is blurred at this fraction of its size.
    ShaderName _shader;
    int _sampleCount = 8;
    float _strength = 0.5f;
    float _centerX = 0.5f;
    float _centerY = 0.5f;

    Shading _material;
    RenderTexture m_sourceBlur;
    bool m_isActivate = false;
    Vec3 m_targetPosition{0};
    float m_targetStrength = 0;
    float m_targetTime = 0;
    float m_currentTime = 0;
};
