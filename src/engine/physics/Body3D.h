#pragma once

#include <array>
#include <limits>

#include "engine/core/Math.h"
#include "engine/physics/Body.h"

namespace engine {

/// A body that moves in space and turns about its node's origin. While kinematic it only follows its node.
class Body3D : public Body {
public:
    /// A switch for each of x, y and z.
    using Axes = std::array<bool, 3>;

    static void Describe(Fields<Body3D>& a_fields);

    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 a_velocity) { m_velocity = a_velocity; }
    /// Degrees a second about each world axis.
    Vec3 AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(Vec3 a_degreesPerSecond) { m_angularVelocity = a_degreesPerSecond; }
    /// Limits the length of the angular velocity. The sign is ignored.
    void SetMaxAngularSpeed(float a_degreesPerSecond) { m_maxAngularSpeed = a_degreesPerSecond; }

    /// The world axes along which, and about which, the simulation does not move the body.
    void SetFrozenPosition(Axes a_axes) { Change(m_frozenPosition, a_axes); }
    void SetFrozenRotation(Axes a_axes) { Change(m_frozenRotation, a_axes); }
    /// A continuous body stops at a solid however fast it goes; any other is only pushed out afterwards.
    void SetContinuous(bool a_isContinuous) { m_isContinuous = a_isContinuous; }

private:
    friend class World3D;

    PhysicsWorld& OwnWorld() const override;

    Vec3 m_velocity{0.0f};
    Vec3 m_angularVelocity{0.0f};
    float m_maxAngularSpeed = std::numeric_limits<float>::max();
    Axes m_frozenPosition{};
    Axes m_frozenRotation{};
    bool m_isContinuous = true;
};

}  // namespace engine
