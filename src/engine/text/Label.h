#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/graphics/Drawable.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// A text on the screen, with its box, outline, shadow and gradient.
///
/// Letters are counted by character, spaces and line breaks included.
class Label : public Drawable {
public:
    enum class VerticalAlign { Top, Middle, Bottom };

    static constexpr int kAllLetters = -1;

    static void Describe(Fields<Label>& a_fields);

    const std::string& Text() const { return m_text; }
    void SetText(std::string_view a_text);
    int LetterCount() const { return Layout().CharacterCount(); }

    /// The box that the text wraps and shrinks in. A side of 0 follows the text.
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 a_size) { m_size = a_size; }
    float FontSize() const { return m_fontSize; }
    void SetFontSize(float a_size) { m_fontSize = a_size; }
    /// Fixes the regional letter forms, whatever the current language: for the names in a list of languages.
    void SetRegion(FontRegion a_region) { m_region = a_region; }

    /// The width of the outline; 0 for none.
    float Outline() const { return m_outline; }
    void SetOutline(float a_width) { m_outline = a_width; }
    void SetOutlineColor(Color a_color) { m_outlineColor = a_color; }
    /// An offset of zero casts none.
    void SetShadow(Vec2 a_offset) { m_shadow = a_offset; }
    /// Each letter runs from one colour to the other, multiplied by the label's own.
    void SetGradient(Color a_top, Color a_bottom);

    /// Shows only the first letters, each where it stands in the whole text.
    void SetVisibleLetters(int a_count) { m_visibleLetters = a_count; }
    int VisibleLetters() const { return m_visibleLetters; }
    /// One letter at a time can have an opacity of its own.
    void SetLetterAlpha(int a_index, float a_alpha);

    /// The room that the text takes after wrapping and shrinking, and where in the node's coordinates.
    Vec2 TextSize() const { return Layout().Size(); }
    Rect TextRect() const;
    float FittedFontSize() const { return Layout().FontSize(); }
    /// False when the text runs out of its box, or had to shrink below the given size to stay inside.
    bool Fits(float a_smallestFontSize = 0) const;

    Rect LocalRect() const override;
    void Draw(Batch& a_batch) override;

private:
    /// One coat of paint over all the letters.
    struct Coat {
        float m_outline;
        Vec2 m_offset;
        Color m_top;
        Color m_bottom;
    };

    const TextLayout& Layout() const;
    /// Where the text sits in a box with room to spare, 0..1 from the bottom left.
    Vec2 Alignment() const;
    int RasterSize(const Batch& a_batch) const;
    void Paint(Batch& a_batch, const Coat& a_coat, int a_rasterSize) const;

    std::string m_text;
    Vec2 m_size{0};
    float m_fontSize = 32;
    float m_lineHeight = 1.3f;
    float m_letterSpacing = 0;
    bool m_wraps = true;
    bool m_shrinks = true;
    float m_minFontSize = 16;
    std::optional<FontRegion> m_region;
    TextAlign m_align = TextAlign::Center;
    VerticalAlign m_verticalAlign = VerticalAlign::Middle;
    std::optional<Vec2> m_pivot;

    float m_outline = 0;
    Color m_outlineColor = Color::Black();
    Vec2 m_shadow{0};
    Color m_shadowColor = Color::Black().WithAlpha(0.35f);
    Color m_topColor;
    Color m_bottomColor;

    int m_visibleLetters = kAllLetters;
    int m_fadedLetter = -1;
    float m_fadedAlpha = 1;

    mutable TextLayout m_layout;
    mutable std::string m_laidOutText;
    mutable std::optional<TextFormat> m_laidOutFormat;
};

}  // namespace engine
