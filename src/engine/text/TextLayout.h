#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    FontRegion m_region = FontRegion::Japanese;
    float m_fontSize = 32;
    float m_minFontSize = 32;  ///< Below `m_fontSize`, the text shrinks as far as this to fit.
    glm::vec2 m_box{0};        ///< A side of 0 sets no limit.
    bool m_wrap = true;
    TextAlign m_align = TextAlign::Center;
    float m_lineHeight = 1.3f;  ///< From baseline to baseline, in font sizes.
    float m_letterSpacing = 0;  ///< In font sizes.

    bool operator==(const TextFormat&) const = default;
};

struct PlacedLetter {
    char32_t m_character;
    int m_index;      ///< Among all characters of the text, spaces and line breaks included.
    glm::vec2 m_pen;  ///< On the baseline, from the top left corner of the text; y is up.
};

/// Breaks a text into lines, shrinks it to fit its box and gives every letter its place.
class TextLayout {
public:
    /// Reuses its storage, so a counter that changes every frame allocates nothing.
    void Build(std::string_view a_text, const TextFormat& a_format);

    /// The letters that leave ink.
    const std::vector<PlacedLetter>& Letters() const { return m_letters; }
    int CharacterCount() const { return static_cast<int>(m_characters.size()); }
    int LineCount() const { return static_cast<int>(m_lines.size()); }
    glm::vec2 Size() const { return m_size; }
    /// The size after shrinking.
    float FontSize() const { return m_fontSize; }
    bool Overflows() const { return m_overflows; }

private:
    struct Line {
        int m_begin;
        int m_end;
        float m_width;  ///< In font sizes, without trailing spaces.
    };

    void ReadCharacters(std::string_view a_text, const TextFormat& a_format);
    /// True when the text fits the box at this size with every word whole, wrapped at `a_maxWidth` font sizes.
    bool TrySize(float a_fontSize, const TextFormat& a_format, float a_maxWidth);
    static float WrapWidth(float a_fontSize, const TextFormat& a_format);
    void Balance(const TextFormat& a_format);
    Line TakeLine(int a_begin, float a_maxWidth, bool& a_splitsWord) const;
    /// A break after punctuation, after a space or before an opening bracket, rather than within a run of letters.
    bool IsGoodBreak(int a_after) const;
    bool EndsParagraph(const Line& a_line) const;
    /// The lines that end within a run of letters, as Chinese and Japanese may.
    int CutRunCount() const;
    Line SplitWord(Line a_line) const;
    float InkWidth(int a_begin, int a_end) const;
    /// Without spaces and closing punctuation.
    int LetterCount(int a_begin, int a_end) const;
    /// Keeps the last line of a paragraph from holding only the end of a word.
    void LengthenShortTail(float a_maxWidth);
    void PlaceLetters(const TextFormat& a_format);

    std::u32string m_characters;
    std::vector<float> m_advances;
    std::vector<char> m_breaks;  ///< Whether a line may end after each character.
    std::vector<Line> m_lines;
    std::vector<PlacedLetter> m_letters;
    glm::vec2 m_size{0};
    float m_fontSize = 0;
    bool m_overflows = false;
};

}  // namespace engine
