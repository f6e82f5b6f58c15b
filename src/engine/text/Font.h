#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace engine {

/// The same Han character is drawn differently from region to region. Latin text looks the same in all of them.
enum class FontRegion { Japanese, Korean, SimplifiedChinese, TraditionalChinese };

/// The coverage of one character, row by row from the top.
struct GlyphBitmap {
    int m_width = 0;
    int m_height = 0;
    int m_left = 0;  ///< From the pen to the first column.
    int m_top = 0;   ///< From the baseline up to the first row.
    std::vector<uint8_t> m_coverage;
};

/// The game's typeface in one regional form: which characters it has, how wide they are and what they look like.
class Font {
public:
    /// Opens the face on first use; throws when the font file is not installed.
    static Font& Of(FontRegion a_region);

    /// The region of every label that names none. It is Japanese at the start of a run.
    static FontRegion CurrentRegion();
    static void SetCurrentRegion(FontRegion a_region);

    explicit Font(FontRegion a_region);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    FontRegion Region() const { return m_region; }

    /// A line break needs no glyph and counts as present.
    bool HasGlyph(char32_t a_character) const;

    /// How far the pen moves, as a fraction of the font size.
    float Advance(char32_t a_character);

    /// Draws a character at a size in pixels, grown on every side by `a_outline` pixels.
    GlyphBitmap Rasterize(char32_t a_character, int a_size, float a_outline);

private:
    FontRegion m_region;
    FT_FaceRec_* m_face = nullptr;
    std::unordered_map<char32_t, float> m_advances;
};

}  // namespace engine
