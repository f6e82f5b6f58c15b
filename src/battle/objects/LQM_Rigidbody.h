#pragma once

#include "framework/Prelude.h"

namespace engine {
class Body3D;
}

namespace LQM {

/// The settings of a velocity layer.
struct RigidbodyContext {
    static void Describe(Fields<RigidbodyContext>& a_fields);

    bool m_isUseGravity = true;
    float m_gravityScale = 1;
    /// The share of the horizontal speed that is left after 1/60 s.
    float m_friction = 1;
    float m_mass = 1;
    float m_drag = 0;
    float m_angularDrag = 0.05f;
    bool m_isKinematic = false;
    bool m_freezePosX = false;
    bool m_freezePosY = false;
    bool m_freezePosZ = false;
    bool m_freezeRotX = false;
    bool m_freezeRotY = false;
    bool m_freezeRotZ = false;
    bool m_isRigidContinuous = true;
};

/// Keeps an object's own velocity and writes it into a physics body in every step, so that contacts block the
/// object but never change how it means to move.
class LQM_Rigidbody : public Component {
public:
    /// Adds the body; a second call does nothing. The settings stay the owner's, who may go on changing them.
    void Setup(RigidbodyContext& a_context);
    RigidbodyContext& Context() const { return *m_context; }

    Vec3 Velocity() const { return m_velocity; }
    void SetVelocity(Vec3 a_velocity) { m_velocity = a_velocity; }
    void SetVelocityY(float a_velocity) { m_velocity.y = a_velocity; }
    /// Horizontal only: its y has no effect.
    Vec3 Accel() const { return m_accel; }
    void SetAccel(Vec3 a_accel) { m_accel = a_accel; }
    /// Radians a second.
    Vec3 AngularVelocity() const { return m_angularVelocity; }
    void SetAngularVelocity(Vec3 a_velocity) { m_angularVelocity = a_velocity; }

    /// Runs one step now.
    void ExecUpdate();

    void OnEnable() override;
    void OnStep() override { ExecUpdate(); }
    void OnDisable() override;

private:
    Ref<Body3D> m_rigidbody;
    RigidbodyContext* m_context = nullptr;
    Vec3 m_velocity{0};
    Vec3 m_accel{0};
    Vec3 m_angularVelocity{0};
};

}  // namespace LQM
