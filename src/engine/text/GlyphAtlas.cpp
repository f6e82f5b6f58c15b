/*
 * Keeps rasterised glyphs on one texture page, each found again by a 64-bit key made of its
 * character and style. On a miss, Find draws the glyph through Font, reserves a padded place,
 * writes the pixels and records where they went. Map, page and packer describe the same contents,
 * so they are cleared together; no glyph is dropped singly.
 */
#include "engine/text/GlyphAtlas.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>
#pragma GCC diagnostic pop

#include "engine/core/RunLocal.h"

namespace engine {
namespace {

// A clear texel on every side lets the edges of a glyph fade out under filtering.
constexpr int kMargin = 1;
// Outlines are rounded to quarter pixels so that close widths share a glyph: 1.1 pixels becomes 4
// steps, drawn as 1.0.
constexpr float kOutlineStepsPerPixel = 4;

// The parts must not overlap: a character needs 21 bits and stays below bit 24, the region starts
// there, the size has bits 32 to 47 and the outline the rest.
uint64_t KeyOf(char32_t a_character, const GlyphStyle& a_style) {
    const auto outlineSteps = static_cast<uint64_t>(std::lround(a_style.m_outline * kOutlineStepsPerPixel));
    return a_character | static_cast<uint64_t>(a_style.m_region) << 24 | static_cast<uint64_t>(a_style.m_size) << 32 |
           outlineSteps << 48;
}

}  // namespace

// The context holds pointers into m_nodes and into itself, so a Packer must stay where it was
// built; the atlas therefore keeps it behind a pointer.
struct GlyphAtlas::Packer {
    explicit Packer(int a_side) : m_nodes(a_side) {
        stbrp_init_target(&m_context, a_side, a_side, m_nodes.data(), a_side);
    }

    std::vector<stbrp_node> m_nodes;
    stbrp_context m_context{};
};

GlyphAtlas& GlyphAtlas::Shared() {
    return RunLocal<GlyphAtlas>();
}

GlyphAtlas::GlyphAtlas(int a_side) : m_page(Vec2i(a_side)), m_packer(std::make_unique<Packer>(a_side)) {}

// Defined here because unique_ptr needs the complete Packer to delete it.
GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph* GlyphAtlas::Find(char32_t a_character, const GlyphStyle& a_style) {
    const uint64_t key = KeyOf(a_character, a_style);
    if (const auto known = m_glyphs.find(key); known != m_glyphs.end()) return &known->second;
    const auto outlineSteps = static_cast<uint64_t>(std::lround(a_style.m_outline * kOutlineStepsPerPixel));

    // Drawn with the rounded outline, so the bitmap is the same whichever width asked for this key
    // first.
    const GlyphBitmap bitmap =
        Font::Of(a_style.m_region).Rasterize(a_character, a_style.m_size, outlineSteps / kOutlineStepsPerPixel);
    const Vec2i size(bitmap.m_width, bitmap.m_height);
    const Vec2i padded = size + 2 * kMargin;
    stbrp_rect place{};
    place.w = padded.x;
    place.h = padded.y;
    // Nothing has been recorded yet, so the same request can be made again after Clear.
    if (!stbrp_pack_rects(&m_packer->m_context, &place, 1)) return nullptr;

    const Vec2i corner(place.x, place.y);
    // A blank glyph writes nothing but still takes its margins and an entry, which spares
    // rasterising it again.
    if (!bitmap.m_coverage.empty()) m_page.Write(corner + kMargin, size, bitmap.m_coverage.data());
    // Here y runs upwards, so the bottom is the top less the height. With left 2, top 20 and
    // height 24, the padded corner is (1, -5).
    const Vec2 bottomLeft(bitmap.m_left - kMargin, bitmap.m_top - size.y - kMargin);
    // Map entries do not move when others are added, so the returned pointer holds until Clear.
    return &(m_glyphs[key] = {Rect::FromCorners(bottomLeft, bottomLeft + Vec2(padded)), m_page.UvOf(corner, padded)});
}

const GlyphAtlas::Glyph* GlyphAtlas::Known(char32_t a_character, const GlyphStyle& a_style) const {
    const auto known = m_glyphs.find(KeyOf(a_character, a_style));
    return known == m_glyphs.end() ? nullptr : &known->second;
}

void GlyphAtlas::Clear() {
    m_glyphs.clear();
    m_page.Clear();
    m_packer = std::make_unique<Packer>(m_page.Size().x);
}

}  // namespace engine
