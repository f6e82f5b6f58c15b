#pragma once

#include <glm/vec4.hpp>
#include <vector>

#include "baker/art/Image.h"

namespace baker {

/// Rectangles that together cover all that is visible in a picture, so that the game need not paint the empty rest.
/// Each is x, y, width and height in shares of the picture, from the bottom left. None when that would save little.
std::vector<glm::vec4> FindPatches(const Image& a_image);

}  // namespace baker
