#pragma once

#include <optional>
#include <string_view>

#include <glm/mat3x3.hpp>

namespace engine {

/// The change that a screen shader makes to the picture, as a matrix on each pixel's colour, for the shaders that do
/// no more than that (grey and sepia). Such a change is linear, so it can be worked into every drawable's own colour,
/// blended or not, and give the same picture as a pass of the shader over the whole screen, without the pass.
/// Empty for any other shader. The shader files and these matrices describe one change and must agree.
std::optional<glm::mat3> ColorMatrixOf(std::string_view a_shader, float a_strength);

/// Whether the matrix maps every colour of 0..1 into 0..1. Only then does working it into each drawable give the
/// picture of the pass: the window holds what is drawn to 0..1 at every step, and a pass only at the end. Sepia warms
/// white past 1, so its drawing would clip what the pass keeps.
bool KeepsColorsInRange(const glm::mat3& a_matrix);

}  // namespace engine
