/*
 * Measures how much of the view a projected triangle covers within a window, as a fraction of the
 * whole view. Corners stay in homogeneous coordinates while the window's sides cut the triangle,
 * and are divided by w only when the area is summed.
 */
#include "engine/graphics/ClipSpace.h"

#include <cmath>

#include <glm/glm.hpp>

namespace engine {
namespace {

/// A triangle gains at most one corner from each of the window's four sides; the rest is room for rounding.
struct Polygon {
    std::array<Vec4, 16> m_corners;
    size_t m_count = 0;

    void Add(const Vec4& a_corner) {
        if (m_count < m_corners.size()) m_corners[m_count++] = a_corner;
    }
};

Polygon KeepInside(const Polygon& a_polygon, const Vec4& a_plane) {
    Polygon kept;
    for (size_t index = 0; index < a_polygon.m_count; ++index) {
        const Vec4& from = a_polygon.m_corners[index];
        const Vec4& to = a_polygon.m_corners[(index + 1) % a_polygon.m_count];
        const float fromDepth = glm::dot(from, a_plane);
        const float toDepth = glm::dot(to, a_plane);
        if (fromDepth >= 0) kept.Add(from);
        // An edge that changes sides adds its crossing point. Depths 1 and -3 put it at 1 / 4 of
        // the way; differing signs keep the divisor from being zero.
        if ((fromDepth >= 0) != (toDepth >= 0)) kept.Add(glm::mix(from, to, fromDepth / (fromDepth - toDepth)));
    }
    return kept;
}

}  // namespace

float CoveredShare(const std::array<Vec4, 3>& a_triangle, const Rect& a_window) {
    constexpr float kViewArea = 4;
    Polygon polygon;
    unsigned crossed = 0;
    for (const Vec4& corner : a_triangle) {
        polygon.Add(corner);
        crossed |= SidesBeyond(corner, a_window);
    }
    if (crossed != 0) {
        for (const Vec4& side : {Vec4(1, 0, 0, -a_window.m_min.x), Vec4(-1, 0, 0, a_window.Max().x),
                                 Vec4(0, 1, 0, -a_window.m_min.y), Vec4(0, -1, 0, a_window.Max().y)}) {
            polygon = KeepInside(polygon, side);
        }
    }
    float doubleArea = 0;
    for (size_t index = 0; index < polygon.m_count; ++index) {
        const Vec4& from = polygon.m_corners[index];
        const Vec4& to = polygon.m_corners[(index + 1) % polygon.m_count];
        doubleArea += (from.x * to.y - to.x * from.y) / (from.w * to.w);
    }
    // The absolute value accepts either winding, and a sum spoilt by a zero w counts as no area.
    // Corners (-1, -1), (1, -1), (-1, 1) with w = 1 give 4 / 2 / 4 = 0.5.
    return std::isfinite(doubleArea) ? std::abs(doubleArea) / 2 / kViewArea : 0;
}

}  // namespace engine
