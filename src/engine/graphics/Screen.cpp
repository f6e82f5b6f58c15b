/*
 * Keeps the resolution, window size and pointer state of the run, and converts between window
 * pixels and screen points. The letterbox is worked out afresh from the window size on each call,
 * and the picture size and both conversions build on it, so a new window size takes effect at
 * once. Captures are left to the run's Renderer.
 */
#include "engine/graphics/Screen.h"

#include "engine/core/RunLocal.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/host/Window.h"

namespace engine {
namespace {

constexpr Vec2i kReferenceSize{Screen::kWidth, Screen::kHeight};

struct ScreenState {
    Vec2i m_resolution = kReferenceSize;
    Vec2i m_windowSize = kReferenceSize;
    bool m_isPointerVisible = true;
};

ScreenState& State() {
    return RunLocal<ScreenState>();
}

// At least one pixel a side, which also keeps FromWindow from dividing by zero in a tiny window.
Vec2i WholePixels(Vec2 a_size) {
    return glm::max(Vec2i(glm::round(a_size)), 1);
}

}  // namespace

Vec2i Screen::Resolution() {
    return State().m_resolution;
}

void Screen::SetResolution(int a_width, int a_height) {
    State().m_resolution = glm::clamp(Vec2i(a_width, a_height), Vec2i(1), kReferenceSize);
}

bool Screen::IsPointerVisible() {
    return State().m_isPointerVisible;
}

void Screen::SetPointerVisible(bool a_isVisible) {
    State().m_isPointerVisible = a_isVisible;
}

Vec2i Screen::WindowSize() {
    return State().m_windowSize;
}

void Screen::SetWindowSize(Vec2i a_size) {
    State().m_windowSize = glm::max(a_size, 1);
}

// The tighter side sets the scale: a window of 1500x1334 has room (2, 1), so the box is 750x1334
// with its corner at (375, 0).
PixelRect Screen::Letterbox() {
    const Vec2 room = Vec2(WindowSize()) / Size();
    const Vec2i size = WholePixels(Size() * glm::min(room.x, room.y));
    return {(WindowSize() - size) / 2, size};
}

Vec2i Screen::PictureSize() {
    // By the width alone: a height worked out from it may be a pixel short, which would cost a stretching pass.
    return WholePixels(Vec2(Letterbox().m_size) * (static_cast<float>(Resolution().x) / kWidth));
}

// Flips y before taking off the corner, which counts from the bottom. Points over the bars are not
// clamped: with the corner at x 375 and a scale of 1, pixel x 0 gives -375.
Vec2 Screen::FromWindow(Vec2 a_pixel) {
    const PixelRect box = Letterbox();
    const Vec2 fromBottom(a_pixel.x, static_cast<float>(WindowSize().y) - a_pixel.y);
    return (fromBottom - Vec2(box.m_corner)) * (Size() / Vec2(box.m_size));
}

Vec2 Screen::ToWindow(Vec2 a_point) {
    const PixelRect box = Letterbox();
    const Vec2 fromBottom = a_point * (Vec2(box.m_size) / Size()) + Vec2(box.m_corner);
    return {fromBottom.x, static_cast<float>(WindowSize().y) - fromBottom.y};
}

void Screen::KeepNextFrame() {
    RunLocal<Renderer>().KeepNextFrame();
}

Image Screen::Capture() {
    if (std::optional<Image> kept = RunLocal<Renderer>().TakeKeptFrame()) return std::move(*kept);
    Window::RequireContext();
    // As large as the window, so that the letterbox falls in the same place.
    RenderTexture window(WindowSize());
    RunLocal<Renderer>().DrawFrame(window.AsSurface().m_framebuffer);
    return window.Read();
}

}  // namespace engine
