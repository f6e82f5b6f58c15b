#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShaderEffect.h"
#include "framework/Prelude.h"

namespace LQM {

/// A radial blur that swells and dies away in one pulse.
class CameraRadialBlur : public ShaderEffect {
public:
    static void Describe(Fields<CameraRadialBlur>& a_fields);

    CameraRadialBlur();

    /// The blur's centre stays where the data puts it, whatever the position.
    void Activate(Vec3 a_position, float a_strength, float a_time);

    void OnUpdate() override;
    void Apply(EffectPass& a_pass) override;

private:
    /// The picture is shrunk by this factor before it is blurred.
    int m_intensity = 1;
    int m_sampleCount = 8;
    float m_centerX = 0.5f;
    float m_centerY = 0.5f;
    RenderTexture m_sourceBlur;
    bool m_isActivate = false;
    Vec3 m_targetPosition{0};
    float m_targetStrength = 0;
    float m_targetTime = 0;
    float m_currentTime = 0;
};

}  // namespace LQM
