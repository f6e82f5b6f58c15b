/*
 * Turns rows of text into a grid of legend numbers, then answers queries about cells and draws
 * those in view. The text is split at empty lines into sections, which are laid side by side from
 * the origin with their bottom rows level. Cells are stored row by row from the bottom, and 0
 * stands for an empty one. Lookups from outside go through TileAt, which checks the bounds that
 * IndexOf takes for granted.
 */
#include "engine/graphics/TileMap.h"

#include <algorithm>
#include <ranges>

#include "engine/graphics/Batch.h"

namespace engine {
namespace {

using Section = std::vector<std::string_view>;

/// The blocks of text between empty lines, each with its top row first.
std::vector<Section> SplitIntoSections(std::string_view a_text) {
    std::vector<Section> sections(1);
    // Runs up to and including the text's size, so a last row without a newline is still taken.
    // Several empty lines in a row part sections just as one does.
    for (size_t start = 0; start <= a_text.size();) {
        const size_t end = std::min(a_text.find('\n', start), a_text.size());
        if (end > start) {
            sections.back().push_back(a_text.substr(start, end - start));
        } else if (!sections.back().empty()) {
            sections.emplace_back();
        }
        start = end + 1;
    }
    return sections;
}

int WidthOf(const Section& a_section) {
    size_t width = 0;
    for (const std::string_view row : a_section) width = std::max(width, row.size());
    return static_cast<int>(width);
}

}  // namespace

void TileMap::Describe(Fields<TileMap>& a_fields) {
    a_fields.Inherit<Drawable>();
    a_fields.Add("cellSize", &TileMap::m_cellSize);
    a_fields.Add("origin", &TileMap::m_origin);
    a_fields.Add("legend", &TileMap::m_legend);
    a_fields.Add("rows", &TileMap::m_rows);
}

void TileMap::OnFieldsChanged() {
    // Once only: animating the colour must not bring removed tiles back.
    if (m_cells.empty()) ReadRows();
}

void TileMap::ReadRows() {
    if (m_cellSize.x <= 0 || m_cellSize.y <= 0) throw DataError(Origin(), "expected a cellSize above 0");
    const std::vector<Section> sections = SplitIntoSections(m_rows);
    m_extent = {0, 0};
    for (const Section& section : sections) {
        // Widths add up and the tallest section sets the height: 4x3 beside 5x2 gives 9x3.
        m_extent = {m_extent.x + WidthOf(section), std::max(m_extent.y, static_cast<int>(section.size()))};
    }
    m_cells.assign(static_cast<size_t>(m_extent.x) * m_extent.y, 0);
    Vec2i corner = m_origin;
    for (const Section& section : sections) {
        for (size_t row = 0; row < section.size(); ++row) {
            for (size_t column = 0; column < section[row].size(); ++column) {
                // Text runs from the top and cells from the bottom: row 0 of 3 lands at y = 2.
                m_cells[IndexOf(corner + Vec2i(column, section.size() - 1 - row))] = NumberOf(section[row][column]);
            }
        }
        corner.x += WidthOf(section);
    }
    ++m_version;
}

uint8_t TileMap::NumberOf(char a_key) const {
    if (a_key == ' ' || a_key == '.') return 0;
    const auto tile = std::ranges::find(m_legend, std::string_view(&a_key, 1), &Tile::m_key);
    if (tile == m_legend.end()) throw DataError(Origin(), std::string("the legend has no tile '") + a_key + "'");
    // One above the place in the legend, since 0 means empty. The number has to fit a byte, so the
    // legend may hold at most 255 tiles.
    return static_cast<uint8_t>(tile - m_legend.begin() + 1);
}

size_t TileMap::IndexOf(Vec2i a_cell) const {
    // With the origin at (-2, 1) and 10 columns, cell (1, 3) is at 2 * 10 + 3 = 23. The cell must
    // lie inside the map.
    return static_cast<size_t>(a_cell.y - m_origin.y) * m_extent.x + (a_cell.x - m_origin.x);
}

const Tile* TileMap::TileAt(Vec2i a_cell) const {
    const Vec2i last = LastCell();
    if (a_cell.x < m_origin.x || a_cell.y < m_origin.y || a_cell.x > last.x || a_cell.y > last.y) return nullptr;
    const uint8_t number = m_cells[IndexOf(a_cell)];
    return number == 0 ? nullptr : &m_legend[number - 1];
}

bool TileMap::IsSolid(Vec2i a_cell) const {
    const Tile* tile = TileAt(a_cell);
    return tile && tile->m_isSolid;
}

void TileMap::RemoveTile(Vec2i a_cell) {
    // Covers cells outside the map as well as empty ones, so the version moves only when a tile
    // really goes.
    if (!TileAt(a_cell)) return;
    m_cells[IndexOf(a_cell)] = 0;
    ++m_version;
}

Rect TileMap::LocalRect() const {
    return {Vec2(m_origin) * m_cellSize, Vec2(m_extent) * m_cellSize};
}

const SpriteArt& TileMap::ArtAt(Vec2i a_cell, const Tile& a_tile) const {
    // Beyond the map's edge counts as open. Two legend entries with the same name join up as if
    // they were one.
    const auto isOpen = [&](int a_right, int a_up) {
        const Tile* neighbour = TileAt(a_cell + Vec2i(a_right, a_up));
        return !neighbour || (neighbour != &a_tile && neighbour->m_name != a_tile.m_name);
    };
    return a_tile.ArtFor({isOpen(-1, 0), isOpen(1, 0), isOpen(0, -1), isOpen(0, 1)});
}

void TileMap::Draw(Batch& a_batch) {
    const Rect visible = a_batch.VisibleRect();
    // The bounds reach one cell past the map on opposite sides, so a view wholly beside it leaves
    // `first` above `last` and nothing is drawn. Clamped to the map itself, the edge cells would
    // be drawn instead.
    const Vec2i first = glm::clamp(glm::floor(visible.m_min / m_cellSize), Vec2(FirstCell()), Vec2(LastCell() + 1));
    const Vec2i last = glm::clamp(glm::floor(visible.Max() / m_cellSize), Vec2(FirstCell() - 1), Vec2(LastCell()));
    for (Vec2i cell = first; cell.y <= last.y; ++cell.y) {
        for (cell.x = first.x; cell.x <= last.x; ++cell.x) {
            const Tile* tile = TileAt(cell);
            if (!tile) continue;
            const SpriteArt& art = ArtAt(cell, *tile);
            if (!art) continue;
            a_batch.SetTexture(art->m_texture, art->m_isOpaque);
            a_batch.Quad(Vec2(cell) * m_cellSize, Vec2(cell + 1) * m_cellSize, art->m_uv);
        }
    }
}

}  // namespace engine
