#pragma once

#include <optional>

#include "engine/core/Layers.h"
#include "engine/core/Math.h"

// Casts into the physics worlds, and the step that the frame loop runs.

namespace engine {

class Collider2D;
class Collider3D;

struct Hit2D {
    Collider2D* m_collider = nullptr;
    Vec2 m_point{};
};

struct Hit3D {
    Collider3D* m_collider = nullptr;
    Vec3 m_point{};
};

/// The first solid on the given layers between two points. A line that starts inside a solid hits it there.
std::optional<Hit2D> CastLine2D(Vec2 a_from, Vec2 a_to, LayerMask a_layers);

/// The first solid on the given layers along a ray. A ray that starts inside a solid hits it there.
std::optional<Hit3D> CastRay3D(Vec3 a_origin, Vec3 a_direction, float a_maxDistance, LayerMask a_layers);

/// Advances both worlds, then calls the listeners.
void StepPhysics(float a_seconds);

/// How many times in this run a collider has had its surroundings searched: the measure of the work that steps do.
std::size_t PhysicsSearchCount();

}  // namespace engine
