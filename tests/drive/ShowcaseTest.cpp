/*
 * Watches the showcase scene from outside, by comparing screen pictures before and after time or
 * input, and by counting allocations over many frames. Each test begins two seconds into the
 * scene, because the constructor waits.
 */
#include "drive/AllocationCount.h"
#include "engine/graphics/Screen.h"
#include "support/GameTest.h"

namespace {

class ShowcaseTest : public GameTest {
protected:
    ShowcaseTest() : GameTest("showcase") { m_game.Wait(2); }

    /// How many pixels of a band of rows differ between two pictures.
    static int Differences(const Image& a_before, const Image& a_after, int a_top, int a_bottom) {
        // Looks at every fourth pixel of every fourth row, so one difference stands for about 16
        // pixels, and a count above 200 for some 3200.
        int count = 0;
        for (int y = a_top; y < a_bottom; y += 4) {
            for (int x = 0; x < Screen::kWidth; x += 4) count += *a_before.Pixel(x, y) != *a_after.Pixel(x, y);
        }
        return count;
    }
};

TEST_F(ShowcaseTest, TheFigureMovesAndTheButtonAndListAnswerOnScreen) {
    const Image first = Screen::Capture();
    m_game.Wait(0.3);
    const Image later = Screen::Capture();
    EXPECT_GT(Differences(first, later, 200, 380), 200);
    EXPECT_EQ(Differences(first, later, 600, 1300), 0);

    m_game.Press({375, 457});
    // Captured while the press is still held; after Release the pressed look could be gone.
    EXPECT_NE(*Screen::Capture().Pixel(250, 457), *later.Pixel(250, 457));
    m_game.Release();

    EXPECT_FALSE(m_game.CanTap("Spanish"));
    m_game.Drag({375, 1100}, {375, 800});
    m_game.Wait(1);
    EXPECT_TRUE(m_game.CanTap("List/Spanish"));
    EXPECT_GT(Differences(later, Screen::Capture(), 600, 1300), 200);
}

TEST_F(ShowcaseTest, ASteadyFrameDoesNotAllocate) {
    const auto runFrames = [this] {
        for (int frame = 0; frame < 120; ++frame) m_game.Game().RunFrame(1.0 / 60);
    };
    // A first run lets buffers grow and caches fill, so that only allocations which recur are
    // counted in the second.
    runFrames();
    const std::size_t before = AllocationCount();
    runFrames();
    EXPECT_EQ(AllocationCount(), before);
    // Proves that the counter is alive. Without this, a counter stuck at one value would pass the
    // check above.
    const auto counted = std::make_unique<int>();
    EXPECT_GT(AllocationCount(), before);
}

}  // namespace
