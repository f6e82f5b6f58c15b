#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A rectangle of whole pixels, counted from the bottom left.
struct PixelRect {
    Vec2i m_corner{0, 0};
    Vec2i m_size{0, 0};

    bool operator==(const PixelRect&) const = default;
};

/// Somewhere to draw: an area of the window or of a render texture.
struct Surface {
    /// 0 is the window.
    unsigned m_framebuffer = 0;
    PixelRect m_area;
};

}  // namespace engine
