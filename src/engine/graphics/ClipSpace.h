#pragma once

#include <array>

#include "engine/core/Math.h"

namespace engine {

/// The whole view, in view coordinates.
inline const Rect kWholeView{{-1, -1}, {2, 2}};

/// One bit for each side of the window, given in view coordinates, that a clip-space point lies beyond.
inline unsigned SidesBeyond(const Vec4& a_point, const Rect& a_window) {
    return unsigned{a_point.x < a_window.m_min.x * a_point.w} |
           unsigned{a_point.x > a_window.Max().x * a_point.w} << 1 |
           unsigned{a_point.y < a_window.m_min.y * a_point.w} << 2 |
           unsigned{a_point.y > a_window.Max().y * a_point.w} << 3;
}

/// The share of the view, 0..1, that a clip-space triangle covers within a window.
float CoveredShare(const std::array<Vec4, 3>& a_triangle, const Rect& a_window);

}  // namespace engine
