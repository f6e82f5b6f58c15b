#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/graphics/Batch.h"
#include "engine/graphics/Image.h"
#include "support/EngineTest.h"

/// An engine with a UI camera on black and a tiny atlas, for tests that look at real pixels.
///
/// The sheet `test` has `quarters` (100 square: red and green above blue and white), `frame` (a red border of 10
/// round green), `red`, `green` (both opaque, 100 square) and `glass` (half-transparent white).
class PixelTest : public EngineTest {
protected:
    PixelTest();

    /// Writes an atlas `a_name` of one page and one opaque sprite `a_name/a_name` that shows the whole page, a unit
    /// per texel, coloured texel by texel, with any further fields of the sprite's entry.
    void WriteOpaqueArt(const std::string& a_name, int a_side,
                        const std::function<std::array<uint8_t, 4>(int a_x, int a_y)>& a_texel,
                        const std::string& a_fields = "");
    /// Draws the scene, for the calls below.
    void Shoot();
    /// The colour at a point counted from the screen's centre, as RRGGBB.
    std::string At(float a_x, float a_y) const;
    /// One channel, 0..255, at such a point.
    int ChannelAt(float a_x, float a_y, int a_channel) const;
    static const engine::DrawStatistics& Statistics();

    static constexpr const char* kBlack = "000000";
    static constexpr const char* kWhite = "FFFFFF";
    static constexpr const char* kRed = "FF0000";
    static constexpr const char* kGreen = "00FF00";
    static constexpr const char* kBlue = "0000FF";

    engine::Node* m_camera;
    engine::Image m_shot;
};
