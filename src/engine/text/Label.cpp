/*
 * Stores what a label should show and derives its boxes from a text layout that is built on
 * demand. Setters only assign; the first question about size, fit or letters after a change pays
 * for the rebuild. Boxes are in the node's coordinates with y upwards, and the pivot is the point
 * of the box that lies on the node's origin.
 */
#include "engine/text/Label.h"

#include "engine/core/Node.h"

namespace engine {

// The faded letter is not listed, so it is set through SetLetterAlpha alone.
void Label::Describe(Fields<Label>& a_fields) {
    a_fields.Inherit<Drawable>();
    a_fields.Add("text", &Label::m_text);
    a_fields.Add("size", &Label::m_size);
    a_fields.Add("pivot", &Label::m_pivot);
    a_fields.Add("fontSize", &Label::m_fontSize);
    a_fields.Add("minFontSize", &Label::m_minFontSize);
    a_fields.Add("shrink", &Label::m_shrinks);
    a_fields.Add("wrap", &Label::m_wraps);
    a_fields.Add("align", &Label::m_align);
    a_fields.Add("verticalAlign", &Label::m_verticalAlign);
    a_fields.Add("lineHeight", &Label::m_lineHeight);
    a_fields.Add("letterSpacing", &Label::m_letterSpacing);
    a_fields.Add("region", &Label::m_region);
    a_fields.Add("outline", &Label::m_outline);
    a_fields.Add("outlineColor", &Label::m_outlineColor);
    a_fields.Add("shadow", &Label::m_shadow);
    a_fields.Add("shadowColor", &Label::m_shadowColor);
    a_fields.Add("topColor", &Label::m_topColor);
    a_fields.Add("bottomColor", &Label::m_bottomColor);
    a_fields.Add("visibleLetters", &Label::m_visibleLetters);
}

void Label::SetText(std::string_view a_text) {
    m_text = a_text;
}

void Label::SetGradient(Color a_top, Color a_bottom) {
    m_topColor = a_top;
    m_bottomColor = a_bottom;
}

// A second call gives the former letter its full opacity back; an index of -1 matches no letter.
void Label::SetLetterAlpha(int a_index, float a_alpha) {
    m_fadedLetter = a_index;
    m_fadedAlpha = a_alpha;
}

// The limit is capped at the label's own font size, so a label of size 16 that did not shrink
// still fits when asked for 20.
bool Label::Fits(float a_smallestFontSize) const {
    return !Layout().Overflows() && FittedFontSize() >= std::min(a_smallestFontSize, m_fontSize);
}

// With no pivot set, a label 200 wide whose height follows a text 40 high, aligned to the top,
// spans (-100, -40) to (100, 0): centred across and growing downwards.
Rect Label::LocalRect() const {
    const Vec2 text = TextSize();
    const Vec2 box(m_size.x > 0 ? m_size.x : text.x, m_size.y > 0 ? m_size.y : text.y);
    // A side that follows the text grows away from the edge that the text is aligned to.
    const Vec2 natural(m_size.x > 0 ? 0.5f : Alignment().x, m_size.y > 0 ? 0.5f : Alignment().y);
    const Vec2 corner = -box * m_pivot.value_or(natural);
    return Rect::FromCorners(corner, corner + box);
}

// The spare room is shared out by alignment: a text 40 high in a box of 100 starts 60 above the
// bottom when aligned to the top. For a text larger than its box the room is negative, and centred
// text sticks out equally on both sides.
Rect Label::TextRect() const {
    const Rect box = LocalRect();
    const Vec2 corner = box.m_min + (box.m_size - TextSize()) * Alignment();
    return Rect::FromCorners(corner, corner + TextSize());
}

// Relies on the order of the enumerators: Top, Middle and Bottom give 1, 0.5 and 0.
Vec2 Label::Alignment() const {
    return {static_cast<int>(m_align) * 0.5f, 1 - static_cast<int>(m_verticalAlign) * 0.5f};
}

// Comparing with what was laid out catches every change alike: setters, animation and a change of language.
const TextLayout& Label::Layout() const {
    // Without shrinking, the smallest size equals the font size, which leaves Build nothing
    // smaller to try. Colours, outline, pivot and vertical alignment are not part of the format,
    // so changing them causes no new layout.
    const TextFormat format{.m_region = m_region.value_or(Font::CurrentRegion()),
                            .m_fontSize = m_fontSize,
                            .m_minFontSize = m_shrinks ? m_minFontSize : m_fontSize,
                            .m_box = m_size,
                            .m_wrap = m_wraps,
                            .m_align = m_align,
                            .m_lineHeight = m_lineHeight,
                            .m_letterSpacing = m_letterSpacing};
    // The format is unset at first, so even an empty text is built once. Paint reads the region
    // from m_laidOutFormat without a check and needs Layout to have run before it.
    if (m_laidOutFormat != format || m_laidOutText != m_text) {
        m_layout.Build(m_text, format);
        m_laidOutFormat = format;
        m_laidOutText = m_text;
    }
    return m_layout;
}

}  // namespace engine
