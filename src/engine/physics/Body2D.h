#pragma once

#include "engine/core/Math.h"
#include "engine/physics/Body.h"

namespace engine {

/// A body that moves in the xy plane and turns about its node's origin. It never passes through a solid.
class Body2D : public Body {
public:
    static void Describe(Fields<Body2D>& a_fields);

    Vec2 Velocity() const { return m_velocity; }
    void SetVelocity(Vec2 a_velocity);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(float a_degreesPerSecond);
    bool IsRotationFrozen() const { return m_isRotationFrozen; }

    /// Stops the body and holds it where it is, even in the air, until it is given a velocity, moved or hit.
    void Sleep();

private:
    friend class World2D;

    PhysicsWorld& OwnWorld() const override;

    Vec2 m_velocity{0.0f};
    float m_angularVelocity = 0.0f;
    bool m_isRotationFrozen = false;
    bool m_isSleepRequested = false;
};

}  // namespace engine
