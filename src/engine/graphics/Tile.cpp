/*
 * Names the data fields of a tile and chooses its picture from the sides that lie open, falling
 * back to the plain sprite.
 */
#include "engine/graphics/Tile.h"

#include <utility>

namespace engine {

void Tile::Describe(Fields<Tile>& a_fields) {
    a_fields.Add("key", &Tile::m_key).Required();
    a_fields.Add("name", &Tile::m_name).Required();
    a_fields.Add("solid", &Tile::m_isSolid);
    a_fields.Add("sprite", &Tile::m_sprite);
    a_fields.Add("top", &Tile::m_top);
    a_fields.Add("bottom", &Tile::m_bottom);
    a_fields.Add("left", &Tile::m_left);
    a_fields.Add("right", &Tile::m_right);
    a_fields.Add("topLeft", &Tile::m_topLeft);
    a_fields.Add("topRight", &Tile::m_topRight);
    a_fields.Add("bottomLeft", &Tile::m_bottomLeft);
    a_fields.Add("bottomRight", &Tile::m_bottomRight);
    a_fields.Add("topAlone", &Tile::m_topAlone);
}

const SpriteArt& Tile::ArtFor(OpenSides a_open) const {
    // The first entry that fits and has a picture wins, so narrower cases must stand before wider
    // ones. Open at the top, left and right, a tile tries topAlone, then topLeft, topRight and
    // top. Top entries precede bottom ones, so a tile open both above and below prefers a top
    // picture.
    const std::pair<bool, const SpriteArt*> bestFirst[] = {
        {a_open.m_top && a_open.m_left && a_open.m_right, &m_topAlone},
        {a_open.m_top && a_open.m_left, &m_topLeft},
        {a_open.m_top && a_open.m_right, &m_topRight},
        {a_open.m_top, &m_top},
        {a_open.m_bottom && a_open.m_left, &m_bottomLeft},
        {a_open.m_bottom && a_open.m_right, &m_bottomRight},
        {a_open.m_bottom, &m_bottom},
        {a_open.m_left, &m_left},
        {a_open.m_right, &m_right},
    };
    for (const auto& [fits, art] : bestFirst) {
        if (fits && *art) return *art;
    }
    return m_sprite;
}

}  // namespace engine
