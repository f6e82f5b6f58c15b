/*
 * Holds the standard colour settings as fields of its own and other shader values in m_shading.
 * The named setters and getters choose between the two, and ShadingToDraw copies the fields
 * across, so a standard setting reaches the shader only through that call.
 */
#include "engine/graphics/Material.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Fields.h"

namespace engine {
namespace {

constexpr std::string_view kStandardShader = "material";
constexpr std::string_view kMaskOn = "_MaskOn";
constexpr std::string_view kMaskColor = "_MaskColor";
constexpr Vec3 kLuminance{0.299f, 0.587f, 0.114f};

/// Hue turns the colour cube about its grey diagonal; saturation and value scale it.
glm::mat3 ColorShift(float a_hue, float a_saturation, float a_value) {
    // Hue counts in whole turns, so 0.5 is half a turn, and greys lie on the axis and stay as they
    // are.
    const glm::mat3 turn = glm::rotate(Mat4(1), a_hue * glm::two_pi<float>(), Vec3(1));
    const glm::mat3 grey = glm::outerProduct(Vec3(1), kLuminance);
    // Saturation 0 leaves only the luminance: pure red becomes 0.299 in all three channels, times
    // the value.
    return a_value * (a_saturation * turn + (1 - a_saturation) * grey);
}

}  // namespace

void Material::Describe(Fields<Material>& a_fields) {
    a_fields.Add("shader", &Material::m_shader);
    a_fields.Add("maskColor", &Material::m_maskColor);
    a_fields.Add("maskOn", &Material::m_maskOn);
    a_fields.Add("hue", &Material::m_hue);
    a_fields.Add("saturation", &Material::m_saturation);
    a_fields.Add("value", &Material::m_value);
    a_fields.Add("offset", &Material::m_offset);
}

float Material::*Material::StandardFloat(std::string_view a_name) {
    if (a_name == kMaskOn) return &Material::m_maskOn;
    if (a_name == "_Hue") return &Material::m_hue;
    if (a_name == "_Sat") return &Material::m_saturation;
    if (a_name == "_Val") return &Material::m_value;
    return nullptr;
}

void Material::SetFloat(std::string_view a_name, float a_value) {
    if (const auto field = StandardFloat(a_name)) {
        this->*field = a_value;
    } else {
        m_shading.SetFloat(a_name, a_value);
    }
}

float Material::GetFloat(std::string_view a_name) const {
    const auto field = StandardFloat(a_name);
    return field ? this->*field : m_shading.GetFloat(a_name);
}

void Material::SetColor(std::string_view a_name, Color a_value) {
    if (a_name == kMaskColor) {
        m_maskColor = a_value;
    } else {
        m_shading.SetColor(a_name, a_value);
    }
}

Color Material::GetColor(std::string_view a_name) const {
    const Vec4 value = m_shading.GetVector(a_name);
    // The mask colour comes from the field, since m_shading has it only as of the last
    // ShadingToDraw.
    return a_name == kMaskColor ? m_maskColor : Color{value.r, value.g, value.b, value.a};
}

const Shading* Material::ShadingToDraw() {
    const bool hasOwnShader = !m_shader.m_name.empty();
    // Here the mask is off and the shift would be the identity, so null says that there is nothing
    // to apply. A hue of 1 turns the colours just as little but does not take this way out.
    if (!hasOwnShader && m_maskOn <= 0 && m_hue == 0 && m_saturation == 1 && m_value == 1) return nullptr;
    const glm::mat3 shift = ColorShift(m_hue, m_saturation, m_value);
    m_shading.SetShader(hasOwnShader ? m_shader.m_name : kStandardShader);
    m_shading.SetFloat(kMaskOn, m_maskOn);
    m_shading.SetColor(kMaskColor, m_maskColor);
    // A glm matrix is indexed by column, so shift[0] is what one unit of input red adds to red,
    // green and blue.
    m_shading.SetVector("_ShiftRed", {shift[0], 0});
    m_shading.SetVector("_ShiftGreen", {shift[1], 0});
    m_shading.SetVector("_ShiftBlue", {shift[2], 0});
    return &m_shading;
}

}  // namespace engine
