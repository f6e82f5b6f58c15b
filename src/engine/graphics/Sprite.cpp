#include "engine/graphics/Sprite.h"

#include <array>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/graphics/Batch.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"

namespace engine {
namespace {

const Rect kWhole{{0, 0}, {1, 1}};
/// More than this across one sprite is a slip in the data, and would stall the frame.
constexpr float kMostTiles = 1024;

}  // namespace

void Sprite::Describe(Fields<Sprite>& a_fields) {
    a_fields.Inherit<ArtDrawable>();
    a_fields.Add("mode", &Sprite::m_mode);
    a_fields.Add("borderScale", &Sprite::m_borderScale);
    a_fields.Add("fill", &Sprite::m_fill);
    a_fields.Add("fillFrom", &Sprite::m_fillFrom);
    a_fields.Add("tiles", &Sprite::m_tiles);
    a_fields.Add("scroll", &Sprite::m_scroll);
    a_fields.Add("camera", &Sprite::m_camera);
}

void Sprite::SetCamera(Camera* a_camera) {
    m_camera = a_camera;
}

Vec2 Sprite::Tiles() const {
    const Vec2 natural = Art() ? glm::abs(Size()) / Art()->m_size : Vec2(1);
    return glm::min(glm::mix(natural, m_tiles, glm::greaterThan(m_tiles, Vec2(0))), kMostTiles);
}

void Sprite::Draw(Batch& a_batch) {
    if (m_fill <= 0 || Size().x == 0 || Size().y == 0) return;
    if (m_camera) {
        if (!m_camera->TargetTexture()) return;
        a_batch.SetTexture(m_camera->TargetTexture());
        DrawPatch(a_batch, kWhole, kWhole, RenderTexture::kWholeUv);
        return;
    }
    if (!Art()) return;
    const ArtInfo& art = *Art();
    a_batch.SetTexture(art.m_texture, art.m_isOpaque);
    if (m_fill < 1 && (m_fillFrom == FillFrom::Clockwise || m_fillFrom == FillFrom::CounterClockwise)) {
        DrawSector(a_batch);
    } else if (m_mode == Mode::Tiled) {
        DrawTiled(a_batch);
    } else if (m_mode == Mode::Sliced && art.m_lowBorder + art.m_highBorder != Vec2(0)) {
        DrawSliced(a_batch);
    } else if (!art.m_bands.empty() && m_fill >= 1 && !a_batch.IsShaded()) {
        DrawBands(a_batch);
    } else {
        DrawArt(a_batch, kWhole);
    }
}

Rect Sprite::FilledShare() const {
    switch (m_fillFrom) {
        case FillFrom::Left: return {{0, 0}, {m_fill, 1}};
        case FillFrom::Right: return {{1 - m_fill, 0}, {m_fill, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, m_fill}};
        case FillFrom::Top: return {{0, 1 - m_fill}, {1, m_fill}};
        default: return kWhole;
    }
}

/// Draws a share of the art over a share of the sprite, cut to what is filled.
void Sprite::DrawPatch(Batch& a_batch, const Rect& a_share, const Rect& a_artShare, const UvRect& a_uv) const {
    const Rect filled = m_fill < 1 ? FilledShare() : kWhole;
    const Vec2 from = glm::max(a_share.m_min, filled.m_min);
    const Vec2 to = glm::min(a_share.Max(), filled.Max());
    if (from.x >= to.x || from.y >= to.y) return;
    const auto uvAt = [&](Vec2 a_point) {
        return a_uv.At(glm::mix(a_artShare.m_min, a_artShare.Max(), (a_point - a_share.m_min) / a_share.m_size));
    };
    const Vec2 low = uvAt(from);
    const Vec2 high = uvAt(to);
    const Placement place = Place();
    a_batch.Quad(place.At(from), place.At(to), {low.x, high.y, high.x, low.y});
}

/// Draws the whole art over a share of the sprite, leaving out its empty parts.
void Sprite::DrawArt(Batch& a_batch, const Rect& a_share) const {
    const ArtInfo& art = *Art();
    // Turned patches of unequal width would show hairline cracks between them.
    if (art.m_patches.empty() || !IsUpright(GetNode()->WorldMatrix())) {
        DrawPatch(a_batch, a_share, kWhole, art.m_uv);
        return;
    }
    for (const Rect& patch : art.m_patches) {
        const auto within = [&](Vec2 a_point) { return a_share.m_min + a_point * a_share.m_size; };
        DrawPatch(a_batch, Rect::FromCorners(within(patch.m_min), within(patch.Max())), patch, art.m_uv);
    }
}

/// Paints art that is the same across every row from its colours alone, which the software GL does at a fraction of
/// the cost of reading a texture. Between two bands the colour blends as filtering between their texels does, and
/// beyond the outer two it holds, as at the edges of the texture.
void Sprite::DrawBands(Batch& a_batch) const {
    const std::vector<ArtBand>& bands = Art()->m_bands;
    a_batch.SetTexture(nullptr);
    const Placement place = Place();
    const auto paint = [&](float a_low, float a_high, Color a_lowColor, Color a_highColor) {
        const Vec2 low = place.At({0, a_low});
        const Vec2 high = place.At({1, a_high});
        a_batch.Quad({{{{low.x, low.y, 0}, {0, 0}, a_lowColor},
                       {{high.x, low.y, 0}, {0, 0}, a_lowColor},
                       {{high.x, high.y, 0}, {0, 0}, a_highColor},
                       {{low.x, high.y, 0}, {0, 0}, a_highColor}}});
    };
    paint(0, bands.front().m_at, bands.front().m_color, bands.front().m_color);
    for (size_t at = 1; at < bands.size(); ++at) {
        paint(bands[at - 1].m_at, bands[at].m_at, bands[at - 1].m_color, bands[at].m_color);
    }
    paint(bands.back().m_at, 1, bands.back().m_color, bands.back().m_color);
}

void Sprite::DrawSliced(Batch& a_batch) const {
    const ArtInfo& art = *Art();
    // A sprite too small for its border shrinks the border evenly, so that round corners stay round.
    const Vec2 size = glm::abs(Size());
    const Vec2 room = size / (art.m_lowBorder + art.m_highBorder);
    const float scale = std::min({m_borderScale, room.x, room.y});
    const std::array<Vec2, 4> cuts{Vec2(0), art.m_lowBorder * scale / size, 1.0f - art.m_highBorder * scale / size,
                                   Vec2(1)};
    const std::array<Vec2, 4> artCuts{Vec2(0), art.m_lowBorder / art.m_size, 1.0f - art.m_highBorder / art.m_size,
                                      Vec2(1)};
    for (size_t row = 0; row < 3; ++row) {
        for (size_t column = 0; column < 3; ++column) {
            const auto patchOf = [&](const std::array<Vec2, 4>& a_cuts) {
                return Rect::FromCorners({a_cuts[column].x, a_cuts[row].y}, {a_cuts[column + 1].x, a_cuts[row + 1].y});
            };
            DrawPatch(a_batch, patchOf(cuts), patchOf(artCuts), art.m_uv);
        }
    }
}

void Sprite::DrawTiled(Batch& a_batch) const {
    const Material* material = a_batch.CurrentMaterial();
    const Vec2 start = glm::fract(m_scroll + (material ? material->TextureOffset() : Vec2(0)));
    const Vec2 tiles = Tiles();
    const Vec2i count = glm::ceil(start + tiles);
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            const Rect share{(Vec2(column, row) - start) / tiles, 1.0f / tiles};
            DrawArt(a_batch, share);
        }
    }
}

/// A fan from the centre to the rectangle's edge, one triangle for each eighth of a turn.
void Sprite::DrawSector(Batch& a_batch) const {
    constexpr int kEighths = 8;
    constexpr std::array<uint16_t, 3> kTriangle{0, 1, 2};
    const Placement place = Place();
    const auto vertexAt = [&](Vec2 a_share) { return Batch::Vertex{{place.At(a_share), 0}, Art()->m_uv.At(a_share)}; };
    const auto edgeAt = [&](float a_turns) {
        const float angle = a_turns * glm::two_pi<float>() * (m_fillFrom == FillFrom::Clockwise ? 1.0f : -1.0f);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return vertexAt(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (float from = 0; from < m_fill; from += 1.0f / kEighths) {
        const std::array triangle{vertexAt({0.5f, 0.5f}), edgeAt(from),
                                  edgeAt(std::min(from + 1.0f / kEighths, m_fill))};
        a_batch.Triangles(triangle, kTriangle);
    }
}

}  // namespace engine
