/*
 * Draws one red sprite for sixty frames and checks in each that the corners stay black, the centre
 * is red and one draw call is counted.
 */
#include "engine/graphics/PixelTest.h"

using namespace engine;

using ShaderWarmingTest = PixelTest;

TEST_F(ShaderWarmingTest, ThePixelsThatItDrawsNeverShowAndItsDrawCallsAreNotTheFrames) {
    Build("{Sprite: {sprite: test/red}}");
    // Well beyond the ways that it draws, a way a frame.
    for (int frame = 0; frame < 60; ++frame) {
        Shoot();
        const Vec2i corner = m_shot.m_size - 1;
        // The sprite reaches only 50 from the centre, so a corner shows nothing but background.
        for (const Vec2i pixel : {Vec2i(0, 0), Vec2i(corner.x, 0), Vec2i(0, corner.y), corner}) {
            const uint8_t* colour = m_shot.Pixel(pixel.x, pixel.y);
            ASSERT_EQ(colour[0] + colour[1] + colour[2], 0)
                << "frame " << frame << " at " << pixel.x << ", " << pixel.y;
        }
        ASSERT_EQ(At(0, 0), kRed) << "frame " << frame;
        ASSERT_EQ(Statistics().m_drawCalls, 1) << "frame " << frame;
    }
}
