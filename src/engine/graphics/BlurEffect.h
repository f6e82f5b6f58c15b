#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ScreenEffect.h"
#include "engine/graphics/Shading.h"

namespace engine {

/// Blurs the whole picture. Idle at size 0; 3 is enough to set a window off from the scene behind it.
class BlurEffect : public ScreenEffect {
public:
    static void Describe(Fields<BlurEffect>& a_fields);

    float BlurSize() const { return m_blurSize; }
    void SetBlurSize(float a_size) { m_blurSize = a_size; }

    bool IsIdle() const override { return m_blurSize <= 0; }
    void Apply(EffectPass& a_pass) override;

private:
    float m_blurSize = 3;
    Shading m_shading{"blur"};
    RenderTexture m_half;
    RenderTexture m_quarter;
    RenderTexture m_blurredAcross;
};

}  // namespace engine
