/*
 * Passes casts, steps and search counts on to the two worlds that RunLocal returns, and keeps no
 * state of its own.
 */
#include "engine/physics/Physics.h"

#include "engine/core/RunLocal.h"
#include "engine/physics/World2D.h"
#include "engine/physics/World3D.h"

namespace engine {

std::optional<Hit2D> CastLine2D(Vec2 a_from, Vec2 a_to, LayerMask a_layers) {
    return RunLocal<World2D>().CastLine(a_from, a_to, a_layers);
}

std::optional<Hit3D> CastRay3D(Vec3 a_origin, Vec3 a_direction, float a_maxDistance, LayerMask a_layers) {
    // The direction may have any length but zero: (0, 0, 2) with a distance of 10 is scaled by 5,
    // so the line ends 10 away.
    const float length = glm::length(a_direction);
    if (length == 0.0f) return std::nullopt;
    return RunLocal<World3D>().CastLine(a_origin, a_origin + a_direction * (a_maxDistance / length), a_layers);
}

void StepPhysics(float a_seconds) {
    World2D& flat = RunLocal<World2D>();
    World3D& solid = RunLocal<World3D>();
    flat.Step(a_seconds);
    solid.Step(a_seconds);
    // Both worlds have finished stepping before the first listener runs, so a callback meets
    // neither of them halfway.
    flat.Dispatch();
    solid.Dispatch();
}

std::size_t PhysicsSearchCount() {
    return RunLocal<World2D>().SearchCount() + RunLocal<World3D>().SearchCount();
}

}  // namespace engine
