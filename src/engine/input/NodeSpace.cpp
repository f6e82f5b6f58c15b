/*
 * Carries a screen point into a node's plane by solving a ray against the node's axes, and a
 * rectangle up to an ancestor by climbing the parent chain.
 */
#include "engine/input/NodeSpace.h"

#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "engine/core/Node.h"
#include "engine/graphics/Camera.h"

namespace engine {

std::optional<Vec2> ScreenToNode(const Camera& a_camera, const Node& a_node, Vec2 a_screenPoint) {
    const Vec3 from = a_camera.ScreenToWorld(a_screenPoint, 1);
    const Vec3 direction = a_camera.ScreenToWorld(a_screenPoint, 1000) - from;
    const Mat4& matrix = a_node.WorldMatrix();
    // Solves origin + x * right + y * up = from + t * direction.
    const glm::mat3 axes{Vec3(matrix[0]), Vec3(matrix[1]), -direction};
    // Zero, subnormal, infinite and NaN determinants all end here, before the inverse would spoil
    // the result.
    if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
    // The solution is (x, y, t), of which Vec2 keeps x and y.
    return Vec2(glm::inverse(axes) * (from - Vec3(matrix[3])));
}

Rect BoundsInAncestor(const Node& a_node, const Rect& a_rect, const Node& a_ancestor) {
    // The bounds start inside out, so the first corner sets both.
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high = -low;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        Vec3 point(a_rect.m_min + a_rect.m_size * corner, 0);
        // Stops short of the ancestor, whose own transform is not applied.
        for (const Node* node = &a_node; node && node != &a_ancestor; node = node->Parent()) {
            point = node->LocalPosition() + node->LocalRotation() * (point * node->LocalScale());
        }
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    return Rect::FromCorners(low, high);
}

}  // namespace engine
