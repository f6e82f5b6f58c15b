#include "engine/graphics/ColorMatrix.h"

#include <algorithm>

#include <glm/mat3x3.hpp>
#include <glm/vec3.hpp>

namespace engine {
namespace {

/// As the shaders' `Luminance`.
constexpr glm::vec3 kLuminance{0.299f, 0.587f, 0.114f};
/// The colour of sepia's brightness, as in sepia.frag.
constexpr glm::vec3 kSepiaTone{1.12f, 0.94f, 0.70f};

/// Every channel becomes the luminance, times a tone.
glm::mat3 TonedLuminance(glm::vec3 a_tone) {
    return glm::outerProduct(a_tone, kLuminance);
}

}  // namespace

std::optional<glm::mat3> ColorMatrixOf(std::string_view a_shader, float a_strength) {
    const float strength = std::min(a_strength, 1.0f);
    const auto mixTo = [&](const glm::mat3& a_full) { return (1 - strength) * glm::mat3(1) + strength * a_full; };
    if (a_shader == "monochrome") return mixTo(TonedLuminance(glm::vec3(1)));
    if (a_shader == "sepia") return mixTo(TonedLuminance(kSepiaTone));
    return std::nullopt;
}

bool KeepsColorsInRange(const glm::mat3& a_matrix) {
    // Rounding leaves a grey's rows a hair over 1.
    constexpr float kSlack = 1e-5f;
    for (int row = 0; row < 3; ++row) {
        float sum = 0;
        for (int column = 0; column < 3; ++column) {
            if (a_matrix[column][row] < 0) return false;
            sum += a_matrix[column][row];
        }
        if (sum > 1 + kSlack) return false;
    }
    return true;
}

}  // namespace engine
