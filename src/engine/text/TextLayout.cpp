#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <limits>

#include "engine/text/Utf8.h"

namespace engine {
namespace {

constexpr float kShrinkStep = 1;
constexpr float kFitTolerance = 0.01f;
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// From the top of a line to its baseline, in font sizes: capitals and Han characters then sit in the middle.
constexpr float kAscent = 0.88f;
// The font's ellipsis floats at mid height, as East Asian text has it; in any other it is lowered to the baseline.
constexpr float kEllipsisDrop = 0.3f;
// A line of Chinese or Japanese may end between any two letters, but reads better ending after punctuation or a
// space: such a break is taken when it gives up at most this share of the line.
constexpr float kPunctuationBreakReach = 0.35f;
// Centred text is balanced by halving the width it may take this many times, to within a 256th of its box.
constexpr int kBalanceSteps = 8;
// The last line of a paragraph that breaks inside a run of letters keeps at least this many letters, punctuation
// aside, so that no word ends with one letter alone on its line.
constexpr int kShortestTail = 2;

bool IsBlank(char32_t a_character) {
    return a_character <= U' ' || a_character == U'\u3000';
}

bool IsEastAsian(char32_t a_character) {
    return a_character >= U'\u2E80';
}

bool IsHangul(char32_t a_character) {
    return a_character >= U'\uAC00' && a_character <= U'\uD7A3';
}

/// Small kana and the long-vowel marks, which strict Japanese breaking keeps off the start of a line. The first of
/// them has the lowest code, which rules out most text at once.
bool IsConditionalStarter(char32_t a_character) {
    constexpr std::u32string_view kConditionalStarters =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿｧｨｩｪｫｬｭｮｯｰ";
    return a_character >= kConditionalStarters.front() &&
           kConditionalStarters.find(a_character) != std::u32string_view::npos;
}

/// Closing brackets and the marks that end a clause or a sentence: a line may not begin with one.
bool IsClosingPunctuation(char32_t a_character) {
    constexpr std::u32string_view kClosing = U"、。，．！？：；）」』】〕〉》〗〙〛｝］”…‥・!?,.;:)]}»";
    return kClosing.find(a_character) != std::u32string_view::npos;
}

/// What counts towards the length of a line's tail.
bool IsLetter(char32_t a_character) {
    return !IsBlank(a_character) && !IsClosingPunctuation(a_character);
}

bool IsNonStarter(char32_t a_character) {
    return IsClosingPunctuation(a_character) || IsConditionalStarter(a_character);
}

bool IsOpeningPunctuation(char32_t a_character) {
    constexpr std::u32string_view kOpening = U"（「『【〔〈《〖〘〚｛［“‘«([{";
    return kOpening.find(a_character) != std::u32string_view::npos;
}

void FindBreaks(const std::u32string& a_characters, std::vector<char>& a_breaks) {
    [[maybe_unused]] static const bool s_isReady = (init_linebreak(), true);
    a_breaks.resize(a_characters.size());
    if (a_characters.empty()) return;
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(a_characters.data()), a_characters.size(), "-strict",
                         a_breaks.data());
    for (size_t i = 0; i + 1 < a_characters.size(); ++i) {
        // Korean reads best broken at its spaces, though the general rules allow a break after any syllable.
        const bool isInKoreanWord = !IsBlank(a_characters[i]) && IsHangul(a_characters[i + 1]);
        const bool isInFrenchQuote = a_characters[i + 1] == U'»' || (i > 0 && a_characters[i - 1] == U'«');
        // The library takes small kana and the long-vowel marks for ideographs, whatever the language asked for.
        const bool isBeforeConditionalStarter = IsConditionalStarter(a_characters[i + 1]);
        if (isInKoreanWord || isInFrenchQuote || isBeforeConditionalStarter) a_breaks[i] = LINEBREAK_NOBREAK;
    }
}

float Limit(float a_side) {
    return a_side > 0 ? a_side + kFitTolerance : kUnlimited;
}

}  // namespace

void TextLayout::Build(std::string_view a_text, const TextFormat& a_format) {
    ReadCharacters(a_text, a_format);
    float fontSize = a_format.m_fontSize;
    const float smallest = std::max(a_format.m_minFontSize, kShrinkStep);
    while (!TrySize(fontSize, a_format, WrapWidth(fontSize, a_format)) && fontSize > smallest)
        fontSize = std::max(fontSize - kShrinkStep, smallest);
    if (a_format.m_align == TextAlign::Center) Balance(a_format);
    PlaceLetters(a_format);
}

float TextLayout::WrapWidth(float a_fontSize, const TextFormat& a_format) {
    return a_format.m_wrap ? Limit(a_format.m_box.x) / a_fontSize : kUnlimited;
}

void TextLayout::Balance(const TextFormat& a_format) {
    // Lines of like length read best when centred, and leave no word alone on the last: take the narrowest width
    // that keeps the number of lines, and breaks no more runs of letters.
    const int lineCount = LineCount();
    const int cutRuns = CutRunCount();
    if (lineCount < 2 || m_overflows || !a_format.m_wrap || a_format.m_box.x <= 0) return;
    float narrow = 0;
    float wide = WrapWidth(m_fontSize, a_format);
    for (int step = 0; step < kBalanceSteps; ++step) {
        const float middle = (narrow + wide) / 2;
        const bool isAsGood =
            TrySize(m_fontSize, a_format, middle) && LineCount() == lineCount && CutRunCount() <= cutRuns;
        (isAsGood ? wide : narrow) = middle;
    }
    TrySize(m_fontSize, a_format, wide);
}

void TextLayout::ReadCharacters(std::string_view a_text, const TextFormat& a_format) {
    Font& font = Font::Of(a_format.m_region);
    m_characters.clear();
    m_advances.clear();
    for (size_t offset = 0; offset < a_text.size();) {
        m_characters += utf8::Next(a_text, offset);
        m_advances.push_back(font.Advance(m_characters.back()) + a_format.m_letterSpacing);
    }
    FindBreaks(m_characters, m_breaks);
}

bool TextLayout::TrySize(float a_fontSize, const TextFormat& a_format, float a_maxWidth) {
    bool splitsWord = false;
    m_lines.clear();
    for (int begin = 0; begin < CharacterCount(); begin = m_lines.back().m_end) {
        m_lines.push_back(TakeLine(begin, a_maxWidth, splitsWord));
        if (EndsParagraph(m_lines.back())) LengthenShortTail(a_maxWidth);
    }
    float widest = 0;
    for (const Line& line : m_lines) widest = std::max(widest, line.m_width);
    const float height = m_lines.empty() ? 0 : 1 + (LineCount() - 1) * a_format.m_lineHeight;
    m_fontSize = a_fontSize;
    m_size = glm::vec2(widest, height) * a_fontSize;
    m_overflows = m_size.x > Limit(a_format.m_box.x) || m_size.y > Limit(a_format.m_box.y);
    return !m_overflows && !splitsWord;
}

TextLayout::Line TextLayout::TakeLine(int a_begin, float a_maxWidth, bool& a_splitsWord) const {
    Line line{a_begin, a_begin, 0};
    Line upToLastBreak = line;
    Line upToLastGoodBreak = line;
    float pen = 0;
    for (int i = a_begin; i < CharacterCount(); ++i) {
        pen += m_advances[i];
        if (!IsBlank(m_characters[i])) {
            if (pen > a_maxWidth && i > a_begin) {
                const bool isGoodEnough = upToLastGoodBreak.m_end > a_begin &&
                                          upToLastGoodBreak.m_width >= (1 - kPunctuationBreakReach) * a_maxWidth;
                if (isGoodEnough) return upToLastGoodBreak;
                if (upToLastBreak.m_end > a_begin) return upToLastBreak;
                a_splitsWord = true;
                return SplitWord(line);
            }
            line.m_width = pen;
        }
        line.m_end = i + 1;
        if (m_characters[i] == U'\n') break;
        if (m_breaks[i] != LINEBREAK_ALLOWBREAK) continue;
        upToLastBreak = line;
        if (IsGoodBreak(i)) upToLastGoodBreak = line;
    }
    return line;
}

bool TextLayout::IsGoodBreak(int a_after) const {
    const char32_t before = m_characters[a_after];
    const bool isBeforeOpening = a_after + 1 < CharacterCount() && IsOpeningPunctuation(m_characters[a_after + 1]);
    return IsBlank(before) || IsClosingPunctuation(before) || isBeforeOpening;
}

int TextLayout::CutRunCount() const {
    return static_cast<int>(std::ranges::count_if(
        m_lines, [this](const Line& a_line) { return !EndsParagraph(a_line) && !IsGoodBreak(a_line.m_end - 1); }));
}

bool TextLayout::EndsParagraph(const Line& a_line) const {
    return a_line.m_end == CharacterCount() || m_characters[a_line.m_end - 1] == U'\n';
}

TextLayout::Line TextLayout::SplitWord(Line a_line) const {
    // Even a word that must be cut leaves no closing mark or small kana at the start of the next line.
    while (a_line.m_end - a_line.m_begin > 1 && IsNonStarter(m_characters[a_line.m_end])) --a_line.m_end;
    a_line.m_width = InkWidth(a_line.m_begin, a_line.m_end);
    return a_line;
}

float TextLayout::InkWidth(int a_begin, int a_end) const {
    float pen = 0;
    float width = 0;
    for (int i = a_begin; i < a_end; ++i) {
        pen += m_advances[i];
        if (!IsBlank(m_characters[i])) width = pen;
    }
    return width;
}

int TextLayout::LetterCount(int a_begin, int a_end) const {
    return static_cast<int>(std::count_if(m_characters.begin() + a_begin, m_characters.begin() + a_end, IsLetter));
}

void TextLayout::LengthenShortTail(float a_maxWidth) {
    if (m_lines.size() < 2) return;
    Line& tail = m_lines.back();
    Line& previous = m_lines[m_lines.size() - 2];
    const bool isMidRun = previous.m_end > previous.m_begin && !IsGoodBreak(previous.m_end - 1);
    int tailLetters = LetterCount(tail.m_begin, tail.m_end);
    if (EndsParagraph(previous) || !isMidRun || tailLetters >= kShortestTail) return;
    // Move the break back, to punctuation where the tail still fits, or else to the latest break that leaves the tail
    // long enough.
    int chosen = -1;
    float chosenWidth = 0;
    float tailWidth = tail.m_width;
    for (int end = previous.m_end - 1; end > previous.m_begin; --end) {
        tailWidth += m_advances[end];
        tailLetters += IsLetter(m_characters[end]) ? 1 : 0;
        if (tailWidth > a_maxWidth) break;
        if (m_breaks[end - 1] != LINEBREAK_ALLOWBREAK || tailLetters < kShortestTail) continue;
        const bool isGood = IsGoodBreak(end - 1);
        if (chosen < 0 || isGood) {
            chosen = end;
            chosenWidth = tailWidth;
        }
        if (isGood) break;
    }
    if (chosen < 0) return;
    previous = {previous.m_begin, chosen, InkWidth(previous.m_begin, chosen)};
    tail = {chosen, tail.m_end, chosenWidth};
}

void TextLayout::PlaceLetters(const TextFormat& a_format) {
    const float slackOnLeft = static_cast<int>(a_format.m_align) * 0.5f;
    const float ellipsisDrop = std::ranges::any_of(m_characters, IsEastAsian) ? 0 : kEllipsisDrop * m_fontSize;
    m_letters.clear();
    glm::vec2 pen(0, -kAscent * m_fontSize);
    for (const Line& line : m_lines) {
        pen.x = (m_size.x - line.m_width * m_fontSize) * slackOnLeft + a_format.m_letterSpacing * m_fontSize / 2;
        for (int i = line.m_begin; i < line.m_end; ++i) {
            const glm::vec2 drop(0, m_characters[i] == U'…' ? ellipsisDrop : 0);
            if (!IsBlank(m_characters[i])) m_letters.push_back({m_characters[i], i, pen - drop});
            pen.x += m_advances[i] * m_fontSize;
        }
        pen.y -= a_format.m_lineHeight * m_fontSize;
    }
}

}  // namespace engine
