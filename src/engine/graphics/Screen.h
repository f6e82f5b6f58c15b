#pragma once

#include "engine/core/Math.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Surface.h"

namespace engine {

/// The screen as the game sees it. A screen point is in reference pixels from the bottom left, whatever the
/// window's shape and the resolution, so the same input plays the same game in any window.
class Screen {
public:
    static constexpr int kWidth = 750;
    static constexpr int kHeight = 1334;

    static Vec2 Size() { return {kWidth, kHeight}; }
    static float Aspect() { return static_cast<float>(kWidth) / kHeight; }

    /// How finely the screen is drawn: the reference size uses every pixel of the window, half of it every other.
    static Vec2i Resolution();
    static void SetResolution(int a_width, int a_height);

    static bool IsPointerVisible();
    static void SetPointerVisible(bool a_isVisible);

    /// The window's size in pixels, which the host keeps up to date. It starts as the reference size.
    static Vec2i WindowSize();
    static void SetWindowSize(Vec2i a_size);

    /// The part of the window that shows the screen; the rest is black bars.
    static PixelRect Letterbox();
    /// The size in pixels of the picture that is drawn, before it is stretched over the letterbox.
    static Vec2i PictureSize();

    /// Between window pixels, counted from the top left, and screen points.
    static Vec2 FromWindow(Vec2 a_pixel);
    static Vec2 ToWindow(Vec2 a_point);

    /// Draws the scene as it stands and returns what the window would show. Opens a hidden window if there is none.
    /// After KeepNextFrame, at the end of a frame that was drawn into the window, it returns that drawing instead,
    /// which costs no second drawing.
    static Image Capture();
    /// Asks that the next drawing into the window be kept, for a Capture at the end of that frame.
    static void KeepNextFrame();
};

}  // namespace engine
