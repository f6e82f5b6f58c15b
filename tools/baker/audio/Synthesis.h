#pragma once

#include <filesystem>

#include "baker/audio/Wave.h"

namespace baker {

struct Recipe;

/// Makes the recipe's sound: at its level, short of clipping, and with no click at its ends or its loop's seam.
Wave Synthesize(const Recipe& a_recipe, const std::filesystem::path& a_scratch);

}  // namespace baker
