#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Tile.h"

namespace engine {

/// A grid of tiles, written as rows of text. Cell (x, y) reaches from (x, y) to (x + 1, y + 1) times the cell size,
/// in the node's coordinates.
class TileMap : public Drawable {
public:
    static void Describe(Fields<TileMap>& a_fields);

    Vec2 CellSize() const { return m_cellSize; }
    /// The bottom left and top right cells, both included.
    Vec2i FirstCell() const { return m_origin; }
    Vec2i LastCell() const { return FirstCell() + m_extent - 1; }

    /// Null for an empty cell, and outside the map.
    const Tile* TileAt(Vec2i a_cell) const;
    bool IsSolid(Vec2i a_cell) const;
    void RemoveTile(Vec2i a_cell);

    /// Changes whenever the tiles do, for whatever is built from them.
    uint32_t Version() const { return m_version; }

    Rect LocalRect() const override;
    void Draw(Batch& a_batch) override;

    void OnFieldsChanged() override;

private:
    void ReadRows();
    uint8_t NumberOf(char a_key) const;
    size_t IndexOf(Vec2i a_cell) const;
    const SpriteArt& ArtAt(Vec2i a_cell, const Tile& a_tile) const;

    Vec2 m_cellSize{1, 1};
    Vec2i m_origin{0, 0};
    std::vector<Tile> m_legend;
    std::string m_rows;

    Vec2i m_extent{0, 0};
    /// Places in the legend, counted from 1; rows from the bottom.
    std::vector<uint8_t> m_cells;
    uint32_t m_version = 0;
};

}  // namespace engine
