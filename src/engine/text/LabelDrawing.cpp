#include "engine/graphics/Batch.h"
#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/Screen.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"

namespace engine {
namespace {

constexpr int kMinRasterSize = 6;
constexpr float kZoomStepsPerOctave = 2;
// Text may be stretched by this share of a step, so that a button's bounce needs no glyphs of its own.
constexpr float kStretchAllowance = 0.35f;

const GlyphAtlas::Glyph* FindGlyph(Batch& a_batch, char32_t a_character, const GlyphStyle& a_style) {
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    if (const GlyphAtlas::Glyph* known = atlas.Known(a_character, a_style)) return known;
    // A hidden frame leaves out the letters beyond its share; a later one rasterises them.
    if (!DrawPreparation::TakeGlyph()) return nullptr;
    if (const GlyphAtlas::Glyph* glyph = atlas.Find(a_character, a_style)) return glyph;
    a_batch.Flush();
    atlas.Clear();
    return atlas.Find(a_character, a_style);
}

void PaintQuad(Batch& a_batch, Vec2 a_min, Vec2 a_max, const UvRect& a_uv, Color a_top, Color a_bottom) {
    a_batch.Quad({{{{a_min.x, a_min.y, 0}, a_uv.At({0, 0}), a_bottom},
                   {{a_max.x, a_min.y, 0}, a_uv.At({1, 0}), a_bottom},
                   {{a_max.x, a_max.y, 0}, a_uv.At({1, 1}), a_top},
                   {{a_min.x, a_max.y, 0}, a_uv.At({0, 1}), a_top}}});
}

}  // namespace

void Label::Draw(Batch& a_batch) {
    if (Layout().Letters().empty()) return;
    const int rasterSize = RasterSize(a_batch);
    a_batch.SetTexture(&GlyphAtlas::Shared().Page());

    // The label's colour is the fill's alone; its opacity is shared by all the coats.
    const Color tint = a_batch.Tint();
    a_batch.SetTint(Color::White().WithAlpha(tint.a));
    if (m_shadow != Vec2(0)) Paint(a_batch, {m_outline, m_shadow, m_shadowColor, m_shadowColor}, rasterSize);
    if (m_outline > 0) Paint(a_batch, {m_outline, Vec2(0), m_outlineColor, m_outlineColor}, rasterSize);
    a_batch.SetTint(tint);
    Paint(a_batch, {0, Vec2(0), m_topColor, m_bottomColor}, rasterSize);
}

// Unscaled text is rasterised pixel for pixel. Other zooms go by steps, so that a growing window needs few sizes.
int Label::RasterSize(const Batch& a_batch) const {
    const float screenScale = static_cast<float>(Screen::PictureSize().y) / Screen::kHeight;
    const float zoom = a_batch.PixelsPerUnit() / screenScale;
    if (!(zoom > 0)) return kMinRasterSize;
    const float step = std::ceil(std::log2(zoom) * kZoomStepsPerOctave - kStretchAllowance);
    const float size = FittedFontSize() * screenScale * std::exp2(step / kZoomStepsPerOctave);
    return static_cast<int>(std::clamp<float>(std::round(size), kMinRasterSize, GlyphStyle::kMaxSize));
}

void Label::Paint(Batch& a_batch, const Coat& a_coat, int a_rasterSize) const {
    const float unitsPerPixel = FittedFontSize() / a_rasterSize;
    // The outline shrinks with the letters.
    const GlyphStyle style{m_laidOutFormat->m_region, a_rasterSize, a_coat.m_outline * a_rasterSize / m_fontSize};
    const Rect bounds = TextRect();
    const Vec2 topLeft = Vec2(bounds.m_min.x, bounds.Max().y) + a_coat.m_offset;
    const Rect view = a_batch.VisibleRect();
    const float reach = 2 * m_fontSize;

    for (const PlacedLetter& letter : m_layout.Letters()) {
        if (m_visibleLetters != kAllLetters && letter.m_index >= m_visibleLetters) break;
        // Whole pixels keep the strokes sharp.
        const Vec2 pen = glm::round((topLeft + letter.m_pen) / unitsPerPixel) * unitsPerPixel;
        // The lines of a long text that are scrolled out of view stay out of the atlas.
        if (pen.y < view.m_min.y - reach || pen.y > view.Max().y + reach) continue;
        const GlyphAtlas::Glyph* glyph = FindGlyph(a_batch, letter.m_character, style);
        if (!glyph) continue;
        const Color fade = Color::White().WithAlpha(letter.m_index == m_fadedLetter ? m_fadedAlpha : 1);
        PaintQuad(a_batch, pen + glyph->m_rect.m_min * unitsPerPixel, pen + glyph->m_rect.Max() * unitsPerPixel,
                  glyph->m_uv, a_coat.m_top * fade, a_coat.m_bottom * fade);
    }
}

}  // namespace engine
