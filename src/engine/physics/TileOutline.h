#pragma once

#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The corners of one closed outline, in cells, with the solid side on the left.
using TileOutline = std::vector<Vec2i>;

/// Traces the borders between solid and empty cells from a_min to a_max, both included. A straight run is one edge
/// however many cells it spans, which leaves no seam to catch on.
std::vector<TileOutline> TraceTileOutlines(Vec2i a_min, Vec2i a_max, const std::function<bool(Vec2i)>& a_isSolid);

}  // namespace engine
