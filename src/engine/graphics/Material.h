#pragma once

#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/graphics/ShaderName.h"
#include "engine/graphics/Shading.h"
#include "engine/graphics/Visual.h"

namespace engine {

/// Named properties that change how the drawables at and below its node look, and any others that name it.
class Material : public Visual {
public:
    static void Describe(Fields<Material>& a_fields);

    Material() : Visual(Role::Material) {}

    /// "_MaskOn", "_Hue", "_Sat", "_Val", or a parameter of its own shader.
    void SetFloat(std::string_view a_name, float a_value);
    float GetFloat(std::string_view a_name) const;
    /// "_MaskColor", or a parameter of its own shader.
    void SetColor(std::string_view a_name, Color a_value);
    Color GetColor(std::string_view a_name) const;
    void SetVector(std::string_view a_name, Vec4 a_value) { m_shading.SetVector(a_name, a_value); }
    Vec4 GetVector(std::string_view a_name) const { return m_shading.GetVector(a_name); }

    /// Scrolls tiled sprites, in tiles.
    Vec2 TextureOffset() const { return m_offset; }
    void SetTextureOffset(Vec2 a_offset) { m_offset = a_offset; }

    /// Null while it changes nothing, so that its drawables share draw calls with everything else.
    const Shading* ShadingToDraw();

private:
    static float Material::*StandardFloat(std::string_view a_name);

    ShaderName m_shader;
    Color m_maskColor{1, 1, 1, 1};
    float m_maskOn = 0;
    float m_hue = 0;
    float m_saturation = 1;
    float m_value = 1;
    Vec2 m_offset{0, 0};
    Shading m_shading;
};

}  // namespace engine
