#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/graphics/SpriteArt.h"

namespace engine {

/// One kind of tile in a tile map's legend.
struct Tile {
    /// The sides on which a tile has no neighbour of its own name.
    struct OpenSides {
        bool m_left, m_right, m_bottom, m_top;
    };

    static void Describe(Fields<Tile>& a_fields);

    /// The most fitting of its pictures; may be empty.
    const SpriteArt& ArtFor(OpenSides a_open) const;

    /// The character that stands for it in the rows.
    std::string m_key;
    std::string m_name;
    bool m_isSolid = true;
    SpriteArt m_sprite;
    SpriteArt m_top, m_bottom, m_left, m_right;
    SpriteArt m_topLeft, m_topRight, m_bottomLeft, m_bottomRight, m_topAlone;
};

}  // namespace engine
