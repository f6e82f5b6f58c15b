/*
 * Checks UTF-8 decoding, line breaking, shrinking and font coverage without drawing anything. The
 * layout tests build a text into a box of a given width and compare the lines as one string, where
 * a bar marks each break and spaces are missing because they leave no ink. One layout object
 * serves several builds in a row, so each build must also replace the result of the one before.
 */
#include "engine/text/TextLayout.h"

#include <gmock/gmock.h>

#include "engine/text/Utf8.h"

using namespace engine;

namespace {

/// The inked letters, with a bar between lines.
std::string Lines(const TextLayout& a_layout) {
    std::string lines;
    const PlacedLetter* previous = nullptr;
    for (const PlacedLetter& letter : a_layout.Letters()) {
        // A new line is recognised by a change in the pen's height.
        if (previous && previous->m_pen.y != letter.m_pen.y) lines += '|';
        utf8::Append(lines, letter.m_character);
        previous = &letter;
    }
    return lines;
}

TEST(Utf8Test, KeepsWholeCharactersAndReplacesBrokenOnes) {
    const std::string text = "aé語😀";
    EXPECT_EQ(utf8::Length(text), 4);
    EXPECT_EQ(utf8::Decode(text), U"aé語😀");
    EXPECT_EQ(utf8::Encode(U"aé語😀"), text);
    for (const std::string broken : {"\x80", "\xE8\xAA", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // Each broken byte becomes one replacement character, so the two bytes E8 AA give two, and
        // the "z" behind them survives.
        EXPECT_EQ(utf8::Decode(broken + "z"), std::u32string(broken.size(), utf8::kReplacement) + U"z");
    }
}

TEST(TextLayoutTest, BreaksLinesByEachScriptsRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "onetwo|three"},
        {"a\nb", "a|b"},
        {"あいうえおか", "あいうえ|おか"},
        {"あいうえ。お", "あいう|え。お"},
        {"가나 다라마", "가나|다라마"},
        {"abcd efg !", "abcd|efg!"},
        {"abcd « e »", "abcd|«e»"},
        {"WWWWWW", "WWWW|WW"},
        {"", ""},
    };
    TextLayout layout;
    for (const auto& [text, lines] : cases) {
        // Equal font sizes rule out shrinking, and left alignment keeps lines from being balanced,
        // so only the break rules decide. A height of 0 sets no limit.
        layout.Build(text, {.m_fontSize = 25, .m_minFontSize = 25, .m_box = {105, 0}, .m_align = TextAlign::Left});
        EXPECT_EQ(Lines(layout), lines);
        EXPECT_FALSE(layout.Overflows()) << text;
    }
}

TEST(TextLayoutTest, KeepsLineStartsAndLastLinesTidy) {
    // At 25 pixels a line of 105 holds four ideographs, and one of 155 six.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"あいうえっ", 105, "あいう|えっ"},
        {"あいうテーマ", 105, "あいう|テーマ"},
        {"あいうえｰお", 105, "あいう|えｰお"},
        {"あい、うえお", 105, "あい、|うえお"},
        {"あいうえお！", 105, "あいう|えお！"},
        {"さあ、ジャンプ！", 155, "さあ、|ジャンプ！"},
        {"上がる！ さあ、ジャンプ！", 230, "上がる！さあ、|ジャンプ！"},
        {"あいうえお\nか", 105, "あいう|えお|か"},
        {"WWWW!!", 105, "WWW|W!!"},
    };
    TextLayout layout;
    for (const auto& [text, width, lines] : cases) {
        // A line may end early to keep the next one tidy: "あいうえっ" has room for four letters, but
        // the small っ may not start a line, so え goes down with it.
        layout.Build(text, {.m_fontSize = 25, .m_minFontSize = 25, .m_box = {width, 0}, .m_align = TextAlign::Left});
        EXPECT_EQ(Lines(layout), lines);
        EXPECT_FALSE(layout.Overflows()) << text;
    }
    // A tail that took letters from the line above is measured as it ends up: three ideographs wide.
    layout.Build("あいうえお！",
                 {.m_fontSize = 25, .m_minFontSize = 25, .m_box = {105, 0}, .m_align = TextAlign::Left});
    EXPECT_NEAR(layout.Size().x, 75, 1);
}

TEST(TextLayoutTest, BalancesCentredLinesWithoutCuttingMoreWords) {
    TextLayout layout;
    layout.Build("aa aa aa aa", {.m_fontSize = 25});
    // The width of four words on one line, with a pixel to spare for rounding.
    const float fourWords = layout.Size().x + 1;
    layout.Build("aa aa aa aa aa", {.m_fontSize = 25, .m_box = {fourWords, 0}, .m_align = TextAlign::Left});
    EXPECT_EQ(Lines(layout), "aaaaaaaa|aa");

    const std::tuple<const char*, float, const char*> cases[] = {
        {"aa aa aa aa aa", fourWords, "aaaaaa|aaaa"},
        {"あいうえおか", 105, "あいう|えおか"},
        {"さあ、ジャンプ！", 155, "さあ、|ジャンプ！"},
    };
    for (const auto& [text, width, lines] : cases) {
        // Without an alignment the text is centred and balanced: five words break as three and
        // two, where left alignment above gave four and one.
        layout.Build(text, {.m_fontSize = 25, .m_box = {width, 0}});
        EXPECT_EQ(Lines(layout), lines);
    }
}

TEST(TextLayoutTest, ShrinksNoFurtherThanNeededAndBeforeSplittingAWord) {
    TextLayout layout;
    layout.Build("あいうえお", {.m_fontSize = 40, .m_minFontSize = 10, .m_box = {150, 40}});
    // Five ideographs in a width of 150 allow 30 each.
    EXPECT_EQ(layout.FontSize(), 30);

    layout.Build("Einstellungen", {.m_fontSize = 40, .m_minFontSize = 10, .m_box = {200, 200}});
    // The box has height for several lines, but the word is shrunk rather than split.
    EXPECT_EQ(layout.LineCount(), 1);
    EXPECT_LE(layout.Size().x, 200);

    layout.Build("あいうえお", {.m_fontSize = 40, .m_minFontSize = 35, .m_box = {150, 40}});
    EXPECT_EQ(layout.FontSize(), 35);
    // At the smallest size of 35 the five letters need 175, more than 150, so the layout stops
    // there and reports it.
    EXPECT_TRUE(layout.Overflows());
}

TEST(FontTest, CoversTheNineLanguagesWithRegionalForms) {
    Font& font = Font::Of(FontRegion::Japanese);
    for (const char32_t character : std::u32string(U"語简體한œßñ¿ì«↑\n")) EXPECT_TRUE(font.HasGlyph(character));
    EXPECT_FALSE(font.HasGlyph(U'😀'));
    // Both regions share this code point but draw it differently, so equal coverage would mean
    // that the region is ignored.
    EXPECT_NE(font.Rasterize(U'直', 32, 0).m_coverage,
              Font::Of(FontRegion::SimplifiedChinese).Rasterize(U'直', 32, 0).m_coverage);
}

}  // namespace
