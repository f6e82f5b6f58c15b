/*
 * Update copies a tile map's place, cell size and range of cells into metres, and the outlines,
 * bounds, overlaps and casts are worked out from that copy. Whether a cell is solid is still asked
 * of the map itself, so Update has to follow a change of tiles before the rest is used. Overlaps
 * and Cast share AnyTileIn, which hands them the boxes of solid cells near an area.
 */
#include "engine/physics/TileGrid.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/graphics/TileMap.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/TileOutline.h"

namespace engine {

TileGrid::TileGrid(TileMap* a_map) : m_map(a_map) {}

// m_version is empty until the first Update, so a new map counts as changed. Without a map, there
// is a change only while an old version is still held.
bool TileGrid::HaveTilesChanged() const {
    return m_map ? m_version != m_map->Version() : m_version.has_value();
}

bool TileGrid::Update() {
    const bool haveTilesChanged = HaveTilesChanged();
    m_version.reset();
    // Makes the range empty, and it stays so if there is no map or its cells are too small.
    m_lastCell = m_firstCell - 1;
    if (!m_map) return haveTilesChanged;

    const Mat4& matrix = m_map->GetNode()->WorldMatrix();
    const b2Vec2 formerCellSize = m_cellSize;
    m_version = m_map->Version();
    m_origin = ToMetres(matrix[3]);
    m_cellSize = ToMetres(m_map->CellSize() * Vec2(glm::length(matrix[0]), glm::length(matrix[1])));
    // Box2D aborts on an edge shorter than its slop.
    if (std::min(m_cellSize.x, m_cellSize.y) > 2.0f * b2_linearSlop) {
        m_firstCell = m_map->FirstCell();
        m_lastCell = m_map->LastCell();
    }
    // Outlines are relative to the frame, so merely moving the map does not change them.
    return haveTilesChanged || m_cellSize != formerCellSize;
}

b2AABB TileGrid::Bounds() const {
    return {m_origin + CornerOf(m_firstCell), m_origin + CornerOf(glm::max(m_lastCell + 1, m_firstCell))};
}

std::vector<std::vector<b2Vec2>> TileGrid::Outlines() const {
    std::vector<std::vector<b2Vec2>> loops;
    const auto isSolid = [this](Vec2i a_cell) { return IsSolid(a_cell); };
    for (const TileOutline& outline : TraceTileOutlines(m_firstCell, m_lastCell, isSolid)) {
        std::vector<b2Vec2>& loop = loops.emplace_back();
        for (const Vec2i corner : outline) loop.push_back(CornerOf(corner));
    }
    return loops;
}

template <class Visitor>
bool TileGrid::AnyTileIn(const b2AABB& a_area, const Visitor& a_visit) const {
    // An empty range would give clamp a minimum above its maximum, and the cell size may be zero.
    if (m_lastCell.x < m_firstCell.x || m_lastCell.y < m_firstCell.y) return false;
    const auto cellAt = [this](b2Vec2 a_point, float a_slack) {
        const Vec2 cell = ToUnits(a_point - m_origin) / ToUnits(m_cellSize) + a_slack;
        // Clamping also turns an area outside the grid into border cells, so the visitor has to
        // test each box itself.
        return Vec2i(glm::clamp(glm::floor(cell), Vec2(m_firstCell), Vec2(m_lastCell)));
    };
    // The slack takes in the cells that the area only borders on.
    constexpr float kSlack = 0.01f;
    const Vec2i first = cellAt(a_area.lowerBound, -kSlack);
    const Vec2i last = cellAt(a_area.upperBound, kSlack);
    for (Vec2i cell = first; cell.y <= last.y; ++cell.y) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
            if (IsSolid(cell) && a_visit(b2AABB{m_origin + CornerOf(cell), m_origin + CornerOf(cell + 1)})) return true;
        }
    }
    return false;
}

bool TileGrid::Overlaps(const b2Shape& a_shape, const b2Transform& a_frame) const {
    b2AABB area;
    a_shape.ComputeAABB(&area, a_frame, 0);
    return AnyTileIn(area, [&](const b2AABB& a_tile) {
        b2PolygonShape box;
        box.SetAsBox(a_tile.GetExtents().x, a_tile.GetExtents().y);
        box.m_radius = 0.0f;
        return b2TestOverlap(&a_shape, 0, &box, 0, a_frame, b2Transform(a_tile.GetCenter(), b2Rot(0.0f)));
    });
}

std::optional<float> TileGrid::Cast(const b2RayCastInput& a_line) const {
    std::optional<float> nearest;
    AnyTileIn({b2Min(a_line.p1, a_line.p2), b2Max(a_line.p1, a_line.p2)}, [&](const b2AABB& a_tile) {
        b2RayCastOutput hit;
        // Box2D's ray cast against a box misses when the line starts inside it.
        if (a_tile.Contains({a_line.p1, a_line.p1})) {
            nearest = 0.0f;
            return true;
        }
        // Tiles come row by row and not by distance, so the smallest fraction has to be kept.
        if (a_tile.RayCast(&hit, a_line)) nearest = std::min(hit.fraction, nearest.value_or(1.0f));
        return false;
    });
    return nearest;
}

bool TileGrid::IsSolid(Vec2i a_cell) const {
    return m_map && m_map->IsSolid(a_cell);
}

b2Vec2 TileGrid::CornerOf(Vec2i a_cell) const {
    return {static_cast<float>(a_cell.x) * m_cellSize.x, static_cast<float>(a_cell.y) * m_cellSize.y};
}

}  // namespace engine
