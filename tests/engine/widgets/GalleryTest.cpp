/*
 * Loads the gallery scene, plays a drag, a wait and a press through it, and compares texts and
 * pixels before and after, so the first capture has to be taken before any input.
 */
#include "app/Installation.h"
#include "engine/core/AssetStore.h"
#include "engine/input/PointerTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScreenSurvey.h"

using namespace engine;

using GalleryTest = PointerTest;

TEST_F(GalleryTest, EverythingDrawsTogetherAndMoves) {
    Assets().AddFolder(Installation::SourceFolder() + "/tests/fixtures/gallery");
    TheWorld().LoadScene("Gallery");
    RunFrames(2);
    const Image first = Screen::Capture();
    const auto showsSpanish = [] {
        return std::ranges::any_of(ScreenSurvey::Texts(),
                                   [](const auto& a_text) { return a_text.m_text.starts_with("¡"); });
    };
    EXPECT_FALSE(showsSpanish());

    Drag({0, -400}, {0, -200});
    Release();
    RunSeconds(1.5);
    // The press is not released, because the button is asked for its pressed state right after.
    Press({0, 230});
    EXPECT_TRUE(showsSpanish());
    EXPECT_TRUE(TheWorld().FindNode("Play")->Get<Button>()->IsPressed());
    for (const ScreenSurvey::Text& text : ScreenSurvey::Texts()) EXPECT_TRUE(text.m_fits) << text.m_text;
    EXPECT_TRUE(Screen::Capture().m_bytes != first.m_bytes);
}
