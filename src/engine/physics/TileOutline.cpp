/*
 * Outlines are found by scanning the grid for solid cells with nothing solid below them, and
 * walking the border from there until it closes. One Tracer serves the whole scan and remembers
 * the undersides it has walked, so no outline comes out twice. Outer borders run counterclockwise
 * and holes clockwise; a hole is found by the underside of a cell above it.
 */
#include "engine/physics/TileOutline.h"

namespace engine {
namespace {

constexpr Vec2i kRight{1, 0};

Vec2i TurnedLeft(Vec2i a_heading) {
    return {-a_heading.y, a_heading.x};
}

/// Walks along the borders of a grid, keeping a solid cell on its left.
class Tracer {
public:
    // IndexOf reads m_min and m_max, so both must stay declared before m_isFloorTraced.
    Tracer(Vec2i a_min, Vec2i a_max, const std::function<bool(Vec2i)>& a_isSolid)
        : m_min(a_min), m_max(a_max), m_isSolid(a_isSolid), m_isFloorTraced(IndexOf(a_max) + 1) {}

    /// Every outline runs along the underside of some cell, so those are the only places to start from.
    bool StartsOutline(Vec2i a_cell) const {
        return IsSolid(a_cell) && !IsSolid(a_cell - TurnedLeft(kRight)) && !m_isFloorTraced[IndexOf(a_cell)];
    }

    TileOutline Trace(Vec2i a_start) {
        TileOutline corners;
        Vec2i cell = a_start;
        Vec2i heading = kRight;
        Vec2i corner = a_start;
        // The walk can pass the start cell on several sides, so it ends only when the heading
        // matches too.
        do {
            if (heading == kRight) m_isFloorTraced[IndexOf(cell)] = true;
            corner += heading;
            const Vec2i left = TurnedLeft(heading);
            // A lone cell at (0, 0) comes here four times and gives (1, 0), (1, 1), (0, 1) and (0,
            // 0).
            if (!IsSolid(cell + heading)) {
                corners.push_back(corner);
                heading = left;
            } else if (IsSolid(cell + heading - left)) {
                // The cell ahead on the right is solid too, so the border turns right and goes on
                // along that cell.
                corners.push_back(corner);
                cell += heading - left;
                heading = -left;
            } else {
                cell += heading;
            }
        } while (cell != a_start || heading != kRight);
        return corners;
    }

private:
    // Cells outside the range count as empty, which closes the outlines at its edge.
    bool IsSolid(Vec2i a_cell) const {
        return a_cell.x >= m_min.x && a_cell.x <= m_max.x && a_cell.y >= m_min.y && a_cell.y <= m_max.y &&
               m_isSolid(a_cell);
    }

    std::size_t IndexOf(Vec2i a_cell) const {
        return static_cast<std::size_t>(a_cell.y - m_min.y) * (m_max.x - m_min.x + 1) + (a_cell.x - m_min.x);
    }

    Vec2i m_min;
    Vec2i m_max;
    const std::function<bool(Vec2i)>& m_isSolid;
    std::vector<bool> m_isFloorTraced;
};

}  // namespace

std::vector<TileOutline> TraceTileOutlines(Vec2i a_min, Vec2i a_max, const std::function<bool(Vec2i)>& a_isSolid) {
    std::vector<TileOutline> outlines;
    if (a_max.x < a_min.x || a_max.y < a_min.y) return outlines;
    Tracer tracer(a_min, a_max, a_isSolid);
    for (int y = a_min.y; y <= a_max.y; ++y) {
        for (int x = a_min.x; x <= a_max.x; ++x) {
            if (tracer.StartsOutline({x, y})) outlines.push_back(tracer.Trace({x, y}));
        }
    }
    return outlines;
}

}  // namespace engine
