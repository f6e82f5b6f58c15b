#pragma once

#include <span>

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class Collider3D;

/// One place where two solids touch, in world space. In 2D, z is 0.
struct ContactPoint {
    Vec3 m_position{};
    /// Points from the other collider to the receiver: up, for someone standing on the ground.
    Vec3 m_normal{};
};

/// What a solid is told about another one that touches it. Valid during the callback only.
template <class ColliderType>
struct Contact {
    ColliderType& m_other;
    /// Empty when the contact ends.
    std::span<const ContactPoint> m_points;
};

using Contact2D = Contact<Collider2D>;
using Contact3D = Contact<Collider3D>;

}  // namespace engine
