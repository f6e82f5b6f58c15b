/*
 * Opens one FreeType face per region on demand and turns characters into advances and coverage
 * bitmaps. Advances are read in the font's own units and cached as fractions of the font size, so
 * one value serves all sizes. Bitmaps are not cached here, and each request sets the pixel size on
 * the shared face anew, so nothing relies on the size a former call left behind. The current
 * region is kept apart from the faces: setting it neither opens nor changes one.
 */
#include "engine/text/Font.h"

#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

#include "engine/core/RunLocal.h"

namespace engine {
namespace {

// The collection holds its faces in the order of FontRegion.
constexpr const char* kFontFile = "/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc";
// Sizes the array that Of indexes by region, so it has to grow along with FontRegion.
constexpr size_t kRegionCount = 4;
// FreeType measures outlines in 64ths of a pixel: a width of 1.5 pixels becomes 96.
constexpr float kSubpixels = 64;

struct Library {
    Library() {
        if (FT_Init_FreeType(&m_handle) != 0) throw std::runtime_error("Cannot start FreeType");
    }
    ~Library() { FT_Done_FreeType(m_handle); }

    FT_Library m_handle = nullptr;
};

FT_Library SharedLibrary() {
    static Library s_library;
    return s_library.m_handle;
}

struct RegionSetting {
    FontRegion m_region = FontRegion::Japanese;
};

// Replaces the glyph with its outer border, which is filled when rendered and so covers the letter
// too. Without a stroker the glyph stays as it was, and the letter comes out ungrown rather than
// missing.
void GrowOutline(FT_Glyph& a_glyph, float a_pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(SharedLibrary(), &stroker) != 0) return;
    FT_Stroker_Set(stroker, static_cast<FT_Fixed>(a_pixels * kSubpixels), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&a_glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

// Rows are copied one at a time because FreeType's pitch may be wider than the row, while
// m_coverage is packed without gaps. A space has no pixels and gives an empty vector, but keeps
// its offsets.
GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& a_glyph) {
    const FT_Bitmap& source = a_glyph.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), a_glyph.left, a_glyph.top, {}};
    bitmap.m_coverage.resize(source.width * source.rows);
    for (int row = 0; row < bitmap.m_height; ++row) {
        std::copy_n(source.buffer + row * source.pitch, bitmap.m_width,
                    bitmap.m_coverage.begin() + row * bitmap.m_width);
    }
    return bitmap;
}

}  // namespace

Font& Font::Of(FontRegion a_region) {
    SharedLibrary();  // Made before the faces, so that it outlives them.
    static std::array<std::optional<Font>, kRegionCount> s_fonts;
    std::optional<Font>& font = s_fonts[static_cast<size_t>(a_region)];
    // If the constructor throws, the slot stays empty and the next call tries again.
    if (!font) font.emplace(a_region);
    return *font;
}

FontRegion Font::CurrentRegion() {
    return RunLocal<RegionSetting>().m_region;
}

void Font::SetCurrentRegion(FontRegion a_region) {
    RunLocal<RegionSetting>().m_region = a_region;
}

Font::Font(FontRegion a_region) : m_region(a_region) {
    // The enum value doubles as the index of the face within the collection.
    if (FT_New_Face(SharedLibrary(), kFontFile, static_cast<FT_Long>(a_region), &m_face) != 0) {
        throw std::runtime_error(fmt::format("Cannot open the font {}; install fonts-noto-cjk", kFontFile));
    }
}

Font::~Font() {
    FT_Done_Face(m_face);
}

bool Font::HasGlyph(char32_t a_character) const {
    // FreeType returns index 0 for a character that the face does not map.
    return a_character == U'\n' || FT_Get_Char_Index(m_face, a_character) != 0;
}

float Font::Advance(char32_t a_character) {
    const auto [entry, isNew] = m_advances.try_emplace(a_character, 0.0f);
    // Control characters keep the 0 just inserted, so a line break does not move the pen.
    if (isNew && a_character >= U' ') {
        FT_Fixed advance = 0;
        // Unscaled advances do not depend on the pixel size that Rasterize last set. In a face of
        // 1000 units per em, an advance of 500 is stored as 0.5.
        FT_Get_Advance(m_face, FT_Get_Char_Index(m_face, a_character), FT_LOAD_NO_SCALE, &advance);
        entry->second = static_cast<float>(advance) / m_face->units_per_EM;
    }
    return entry->second;
}

GlyphBitmap Font::Rasterize(char32_t a_character, int a_size, float a_outline) {
    FT_Glyph glyph = nullptr;
    // Unhinted, so that a text keeps its shape at every size it is drawn at.
    if (FT_Set_Pixel_Sizes(m_face, 0, a_size) != 0 ||
        FT_Load_Char(m_face, a_character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        FT_Get_Glyph(m_face->glyph, &glyph) != 0) {
        return {};
    }
    if (a_outline > 0) GrowOutline(glyph, a_outline);

    GlyphBitmap bitmap;
    // On success this frees the outline and points glyph at the new bitmap; on failure glyph is
    // still the outline. Either way one glyph is left to release below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return bitmap;
}

}  // namespace engine
