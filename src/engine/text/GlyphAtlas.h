#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/graphics/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// A font as it is rasterised, in pixels of the target.
struct GlyphStyle {
    static constexpr int kMaxSize = 256;

    FontRegion m_region;
    int m_size;
    float m_outline;
};

/// One texture of fixed size that holds the glyphs lately drawn, each at the size it had on the screen.
class GlyphAtlas {
public:
    struct Glyph {
        Rect m_rect;  ///< In pixels from the pen.
        UvRect m_uv;
    };

    static GlyphAtlas& Shared();

    explicit GlyphAtlas(int a_side = 2048);
    ~GlyphAtlas();

    /// Rasterises the glyph if it is new. Null when there is no room for it: draw what is pending, clear, ask again.
    const Glyph* Find(char32_t a_character, const GlyphStyle& a_style);
    /// Without rasterising: null for a glyph that is not on the page.
    const Glyph* Known(char32_t a_character, const GlyphStyle& a_style) const;
    void Clear();

    Texture& Page() { return m_page; }

private:
    struct Packer;

    CoverageTexture m_page;
    std::unique_ptr<Packer> m_packer;
    std::unordered_map<uint64_t, Glyph> m_glyphs;
};

}  // namespace engine
