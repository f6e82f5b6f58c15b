/*
 * Sets up the scene that the pixel tests share and reads colours back from it. The constructor
 * writes the sheet and builds the camera, a test adds its own nodes, Shoot stores a capture in
 * m_shot, and At and ChannelAt look points up in that capture. A change to the scene is therefore
 * seen only after another Shoot.
 */
#include "engine/graphics/PixelTest.h"

#include "engine/data/TexelFile.h"

#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"

using namespace engine;

namespace {

// Five cells of 32 side by side make a page of 160 by 32 texels.
constexpr int kCell = 32;
constexpr int kCells = 5;

/// Each picture is the middle 30 texels of a cell; the rest of the cell is its extruded edge.
std::array<uint8_t, 4> Texel(int a_picture, int a_x, int a_y) {
    using Rgba = std::array<uint8_t, 4>;
    const Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    // The picture starts at texel 1, so its border of 10 covers 1 to 10 and the inside is 11 to
    // 20.
    const bool isInside = std::min(a_x, a_y) > 10 && std::max(a_x, a_y) <= 20;
    const Rgba quarter = a_y < 16 ? (a_x < 16 ? red : green) : (a_x < 16 ? blue : white);
    return std::array{quarter, isInside ? green : red, red, green, Rgba{255, 255, 255, 128}}[a_picture];
}

}  // namespace

PixelTest::PixelTest() {
    WriteAsset("atlases/test.yaml", R"(
pixelsPerUnit: 1
pages: [test.0.texels]
sprites:
  quarters: {page: 0, rect: [1, 1, 30, 30], size: [100, 100]}
  frame: {page: 0, rect: [33, 1, 30, 30], size: [30, 30], border: [10, 10, 10, 10]}
  red: {page: 0, rect: [65, 1, 30, 30], size: [100, 100], opaque: true}
  green: {page: 0, rect: [97, 1, 30, 30], size: [100, 100], opaque: true}
  glass: {page: 0, rect: [129, 1, 30, 30], size: [100, 100]}
)");
    std::vector<std::array<uint8_t, 4>> texels;
    for (int y = 0; y < kCell; ++y) {
        // Rows run from the top, and the column picks the picture: x 70 is texel 6 of cell 2,
        // `red`.
        for (int x = 0; x < kCell * kCells; ++x) texels.push_back(Texel(x / kCell, x % kCell, y));
    }
    const std::span bytes(texels.front().data(), texels.size() * sizeof(texels.front()));
    WriteAsset("atlases/test.0.texels", TexelFile::Encode(kCell * kCells, kCell, bytes));
    m_camera = Build("{name: Eye, Camera: {layers: Default}}");
}

// Doubled braces come out as single ones. The further fields land right after `opaque: true`, so
// they must bring their own leading comma. The side must be above zero, since the first texel's
// address is taken.
void PixelTest::WriteOpaqueArt(const std::string& a_name, int a_side,
                               const std::function<std::array<uint8_t, 4>(int a_x, int a_y)>& a_texel,
                               const std::string& a_fields) {
    WriteAsset("atlases/" + a_name + ".yaml", fmt::format(R"(
pixelsPerUnit: 1
pages: [{0}.0.texels]
sprites:
  {0}: {{page: 0, rect: [0, 0, {1}, {1}], size: [{1}, {1}], opaque: true{2}}}
)",
                                                          a_name, a_side, a_fields));
    std::vector<std::array<uint8_t, 4>> texels;
    for (int y = 0; y < a_side; ++y) {
        for (int x = 0; x < a_side; ++x) texels.push_back(a_texel(x, y));
    }
    const std::span bytes(texels.front().data(), texels.size() * sizeof(texels.front()));
    WriteAsset("atlases/" + a_name + ".0.texels", TexelFile::Encode(a_side, a_side, bytes));
}

void PixelTest::Shoot() {
    m_shot = Screen::Capture();
}

int PixelTest::ChannelAt(float a_x, float a_y, int a_channel) const {
    // Offsets are in screen units, which need not be window pixels, so the point is converted
    // before the lookup.
    const Vec2i pixel = Screen::ToWindow(Screen::Size() / 2.0f + Vec2(a_x, a_y));
    return m_shot.Pixel(pixel.x, pixel.y)[a_channel];
}

std::string PixelTest::At(float a_x, float a_y) const {
    return fmt::format("{:02X}{:02X}{:02X}", ChannelAt(a_x, a_y, 0), ChannelAt(a_x, a_y, 1), ChannelAt(a_x, a_y, 2));
}

const DrawStatistics& PixelTest::Statistics() {
    return RunLocal<Renderer>().Statistics();
}
