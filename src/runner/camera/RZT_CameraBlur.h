#pragma once

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ScreenEffect.h"
#include "engine/graphics/ShaderName.h"
#include "engine/graphics/Shading.h"
#include "framework/Prelude.h"

/// A motion blur, which lays each finished frame over the next.
class RZT_CameraBlur : public ScreenEffect {
public:
    static void Describe(Fields<RZT_CameraBlur>& a_fields);

    void Apply(EffectPass& a_pass) override;

private:
    int m_intensity = 1;  ///< The last frame is kept at this fraction of its size.
    ShaderName m_material;
    float m_force = 2;

    Shading m_shading;
    RenderTexture m_sourceLast;
};
