/*
 * Runs the source picture through the named shader at the current strength and outputs the result.
 */
#include "engine/graphics/ShaderEffect.h"

#include "engine/core/Fields.h"
#include "engine/graphics/ColorMatrix.h"

namespace engine {

void ShaderEffect::Describe(Fields<ShaderEffect>& a_fields) {
    a_fields.Add("shader", &ShaderEffect::m_shader);
    a_fields.Add("strength", &ShaderEffect::m_strength);
}

void ShaderEffect::Apply(EffectPass& a_pass) {
    // Shader and strength are written on each Apply, so changes to either show in the next one,
    // and a "_Strength" set through Parameters is overwritten.
    m_shading.SetShader(m_shader.m_name);
    m_shading.SetFloat("_Strength", m_strength);
    // A change of colour alone reads only the texel under each pixel.
    const bool isColorOnly = ColorMatrix().has_value();
    a_pass.Output(a_pass.Source(), &m_shading,
                  isColorOnly ? EffectPass::Sampling::TexelForPixel : EffectPass::Sampling::Filtered);
}

std::optional<glm::mat3> ShaderEffect::ColorMatrix() const {
    return ColorMatrixOf(m_shader.m_name, m_strength);
}

}  // namespace engine
