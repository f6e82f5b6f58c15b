#pragma once

#include <box2d/box2d.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class TileMap;

/// A tile map as Box2D's world sees it. The solver gets its outlines; overlaps and casts ask the cells, because an
/// outline has no inside.
class TileGrid {
public:
    explicit TileGrid(TileMap* a_map);

    bool HaveTilesChanged() const;
    /// Takes over the map's place, scale and tiles. Returns whether the outlines have changed.
    bool Update();

    b2Transform Frame() const { return {m_origin, b2Rot(0.0f)}; }
    b2AABB Bounds() const;
    /// Closed loops, relative to the frame.
    std::vector<std::vector<b2Vec2>> Outlines() const;
    bool Overlaps(const b2Shape& a_shape, const b2Transform& a_frame) const;
    /// How far along a line it first meets a tile, from 0 to 1.
    std::optional<float> Cast(const b2RayCastInput& a_line) const;

private:
    bool IsSolid(Vec2i a_cell) const;
    b2Vec2 CornerOf(Vec2i a_cell) const;
    /// Visits the box of each tile in an area, until the visitor returns true.
    template <class Visitor>
    bool AnyTileIn(const b2AABB& a_area, const Visitor& a_visit) const;

    Ref<TileMap> m_map;
    std::optional<std::uint32_t> m_version;
    b2Vec2 m_origin{0.0f, 0.0f};
    b2Vec2 m_cellSize{0.0f, 0.0f};
    Vec2i m_firstCell{0};
    Vec2i m_lastCell{-1};
};

}  // namespace engine
