#pragma once

#include "engine/graphics/ScreenEffect.h"
#include "engine/graphics/ShaderName.h"
#include "engine/graphics/Shading.h"

namespace engine {

/// Draws the picture through one shader, whose "_Strength" it sets. Idle at strength 0.
class ShaderEffect : public ScreenEffect {
public:
    static void Describe(Fields<ShaderEffect>& a_fields);

    float Strength() const { return m_strength; }
    void SetStrength(float a_strength) { m_strength = a_strength; }
    /// For the shader's other parameters.
    Shading& Parameters() { return m_shading; }

    bool IsIdle() const override { return m_strength <= 0 || m_shader.m_name.empty(); }
    void Apply(EffectPass& a_pass) override;
    /// Of a shader that only changes colours, such as `monochrome` and `sepia`.
    std::optional<glm::mat3> ColorMatrix() const override;

protected:
    ShaderName m_shader;
    float m_strength = 1;

private:
    Shading m_shading;
};

}  // namespace engine
