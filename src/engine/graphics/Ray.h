#pragma once

#include "engine/core/Math.h"

namespace engine {

/// A half line in the world.
struct Ray {
    Vec3 m_origin{0};
    /// Of length 1.
    Vec3 m_direction{0, 0, 1};
};

}  // namespace engine
