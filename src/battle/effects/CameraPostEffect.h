#pragma once

#include "engine/graphics/ShaderEffect.h"
#include "framework/Prelude.h"

namespace LQM {

/// A full-screen filter, such as the one that drains the battle's colour, whose strength fades evenly to a target.
class CameraPostEffect : public ShaderEffect {
public:
    static void Describe(Fields<CameraPostEffect>& a_fields);

    /// The speed is in strength a second. The filter disables itself when it has faded to 0.
    void Fade(float a_targetStrength, float a_speed);
    bool IsFade() const { return m_isFade; }

    void OnUpdate() override;

private:
    bool m_isFade = false;
    float m_fadeStartStrength = 0;
    float m_fadeTargetStrength = 0;
    float m_fadeAlpha = 0;
    float m_fadeSpeed = 0;
};

}  // namespace LQM
