#pragma once

#include <compare>

#include "engine/core/Math.h"

namespace engine {

class Camera;
class Node;

/// Where a thing stands among the others of its group; the lesser is drawn first, and ties go by tree order.
struct SortKey {
    int m_order = 0;
    /// Rounded, so that the noise of a mirrored or turned parent does not shuffle things in one plane.
    float m_nearness = 0;

    SortKey() = default;
    SortKey(const Node& a_node, int a_order);

    // The check mistakes the defaulted comparison for a comparison with a literal 0.
    auto operator<=>(const SortKey&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// Whether, under one camera, a thing of this order on the first node is drawn before (under) the second.
/// Neither has to be a drawable: this is how touch areas are ranked.
bool DrawsBefore(const Node& a_first, int a_firstOrder, const Node& a_second, int a_secondOrder);

/// Whether a clipping group at or above the node hides it at this screen point.
bool IsClippedAt(const Node& a_node, const Camera& a_camera, Vec2 a_screenPoint);

}  // namespace engine
