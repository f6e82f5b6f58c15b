#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "baker/art/Image.h"

namespace baker {

/// Rectangles that together cover all that is visible in a picture, so that the game need not paint the empty rest.
/// Each is x, y, width and height in shares of the picture, from the bottom left. None when that would save little.
std::vector<glm::vec4> FindPatches(const Image& a_image);

/// Where an opaque picture is the same across every row, such as a sky's gradient, the colours at which its change
/// from top to bottom bends: the game can paint it from these alone, blending from one to the next, in place of
/// reading the texture. Each is the height of a texel's centre as a share of the picture from the bottom, and the red,
/// green and blue of that texel, from the bottom up. None for any other picture.
std::vector<glm::vec4> FindBands(const Image& a_image);

}  // namespace baker
