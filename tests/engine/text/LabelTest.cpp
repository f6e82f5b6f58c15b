/*
 * Draws labels and checks the pixels that come out. Most tests use one filled square as the
 * letter, so the colour expected at a point follows from the font size alone. Build makes the
 * nodes, Shoot draws them, and the pixel checks read the latest picture, so a change shows only
 * after another Shoot.
 */
#include "engine/text/Label.h"

#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/PixelTest.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Utf8.h"

using namespace engine;

namespace {

// The letter ■ is a filled square, a little smaller than the font size.
using LabelTest = PixelTest;

TEST_F(LabelTest, PaintsShadowOutlineAndGradientInOneDrawCall) {
    Build(R"({name: L, Label: {text: ■, fontSize: 100, outline: 20, outlineColor: 00FF00, shadow: [100, 0],
                              shadowColor: white, topColor: FF0000, bottomColor: 0000FF}})");
    Shoot();
    // Points count from the centre with y upwards, so 35 is near the letter's red top and -35 near
    // its blue bottom.
    EXPECT_GT(ChannelAt(0, 35, 0), 220);
    EXPECT_GT(ChannelAt(0, -35, 2), 220);
    // The letter ends before x = 50 and the outline adds 20, so 53 lies in the outline and -75
    // outside it. The shadow is shifted by 100, which puts its middle at 100.
    EXPECT_EQ(At(53, 0), kGreen);
    EXPECT_EQ(At(100, 0), kWhite);
    EXPECT_EQ(At(-75, 0), kBlack);
    EXPECT_EQ(Statistics().m_drawCalls, 1);
}

TEST_F(LabelTest, LettersAreHiddenAndFadedInPlaceByCharacter) {
    Label* label = Build("{name: L, Label: {text: ■　■■■, fontSize: 100}}")->Get<Label>();
    // Five characters of 100 stand at -200 to 200. The wide space counts as one, so four visible
    // letters hide only the last, and index 3 is the letter at 100. Nothing moves up to fill a
    // gap.
    label->SetVisibleLetters(4);
    label->SetLetterAlpha(3, 0.5f);
    Shoot();
    EXPECT_EQ(At(-200, 0), kWhite);
    EXPECT_EQ(At(0, 0), kWhite);
    EXPECT_NEAR(ChannelAt(100, 0, 0), 128, 2);
    EXPECT_EQ(At(200, 0), kBlack);
}

TEST_F(LabelTest, EdgesStaySharpUnderAScaledNode) {
    Build("{name: L, scale: 12, Label: {text: ■, fontSize: 16}}");
    Shoot();
    int blurred = 0;
    // The square is about 16 * 12 = 192 pixels wide, so this walk from its middle crosses exactly
    // one edge.
    for (int x = 0; x < 150; ++x) blurred += At(x, 0) != kWhite && At(x, 0) != kBlack;
    EXPECT_EQ(At(0, 0), kWhite);
    EXPECT_LE(blurred, 2);
}

TEST_F(LabelTest, UnderALimitNewGlyphsComeAShareAFrameAndKnownOnesAtOnce) {
    Build("{name: Known, pos: [0, 300], Label: {text: ■, fontSize: 100}}");
    Shoot();
    // Each size is a glyph of its own.
    for (const auto& [x, size] : {std::pair{-200, 70}, {0, 80}, {200, 60}}) {
        Build(fmt::format("{{name: New, pos: [{}, 0], Label: {{text: ■, fontSize: {}}}}}", x, size));
    }

    DrawPreparation::Limit(DrawPreparation::kBytesPerFrame, 2);
    std::vector<std::array<std::string, 4>> shown;
    std::vector<bool> whole;
    for (int frame = 0; frame < 2; ++frame) {
        Shoot();
        shown.push_back({At(0, 300), At(-200, 0), At(0, 0), At(200, 0)});
        whole.push_back(DrawPreparation::WasLastFrameWhole());
    }
    using Shown = std::array<std::string, 4>;
    // The first frame shows the known glyph and two new ones. The third new one, at x = 200, waits
    // for the second frame.
    EXPECT_THAT(shown,
                testing::ElementsAre(Shown{kWhite, kWhite, kWhite, kBlack}, Shown{kWhite, kWhite, kWhite, kWhite}));
    EXPECT_THAT(whole, testing::ElementsAre(false, true));
}

TEST_F(LabelTest, AnAtlasThatFillsUpInMidFrameSpoilsNothing) {
    Build("{name: Before, pos: [0, 500], Label: {text: ■, fontSize: 100}}");
    // Far more large glyphs than one page holds.
    std::string text;
    for (char32_t character = U'一'; character < U'一' + 200; ++character) utf8::Append(text, character);
    Build("{name: Crowd, Label: {fontSize: 250}}")->Get<Label>()->SetText(text);
    Build("{name: After, pos: [0, -500], Label: {text: ■, fontSize: 90}}");
    Shoot();
    for (int x = -30; x <= 30; x += 5) {
        EXPECT_EQ(At(x, 500), kWhite);
        EXPECT_EQ(At(x, -500), kWhite);
    }
}

TEST_F(LabelTest, AClearedPageKeepsNothingOfWhatItHeld) {
    Label* label = Build("{name: L, Label: {text: ■, fontSize: 20}}")->Get<Label>();
    Shoot();
    const std::vector<uint8_t> onAFreshPage = m_shot.m_bytes;

    // A large glyph where the small one will lie again, and around it.
    GlyphAtlas::Shared().Clear();
    label->SetFontSize(200);
    Shoot();
    GlyphAtlas::Shared().Clear();
    label->SetFontSize(20);
    Shoot();
    // Any ink left over from the large glyph would make this picture differ from the first.
    EXPECT_TRUE(m_shot.m_bytes == onAFreshPage);
}

TEST_F(LabelTest, ItIsPlacedByItsAlignmentAndReportsShrinking) {
    Label* boxed =
        Build("{name: L, Label: {text: ■■, size: [400, 200], align: Right, verticalAlign: Top}}")->Get<Label>();
    EXPECT_EQ(boxed->TextRect().Max(), Vec2(200, 100));
    Label* free = Build("{name: L, Label: {text: ■■, align: Left}}")->Get<Label>();
    EXPECT_EQ(free->TextRect().m_min, Vec2(0, -16));

    boxed->SetSize({40, 32});
    // Two letters of 20 fill the width of 40 exactly; at 24 they would need 48.
    EXPECT_TRUE(boxed->Fits(20));
    EXPECT_FALSE(boxed->Fits(24));
}

}  // namespace
