#pragma once

#include "engine/graphics/ScreenEffect.h"
#include "engine/graphics/ShaderName.h"
#include "framework/Prelude.h"

/// Blends each frame over the ones before it, so that what moves leaves a trail.
class AfterImageCamera : public ScreenEffect {
public:
    static void Describe(Fields<AfterImageCamera>& a_fields);

    AfterImageCamera();
    ~AfterImageCamera() override;

    void Apply(EffectPass& a_pass) override;
    void OnDisable() override;

private:
    /// The buffer is this many times coarser than the screen.
    int m_intensity = 1;
    ShaderName m_addMaterial{"after_image"};
    /// The weight of a new frame against all the old ones.
    float m_blend = 1;
    /// Only every n-th frame is taken in and shown.
    int m_updateFrame = 1;
    int count = 0;
    std::unique_ptr<RenderTexture> m_sourceLast;
};
