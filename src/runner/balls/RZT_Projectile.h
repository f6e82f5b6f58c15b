#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace engine {
class Body2D;
class Sprite;
}  // namespace engine

class KVO_Particle;

/// A ball. It sleeps until it comes into view; one that the runner has answered bursts into stars as it leaves.
class RZT_Projectile : public Component, public OverlapListener2D, public ContactListener2D {
public:
    enum class PowerType { Normal, Toss, Blown, Attack, Special };
    enum class DamageType { Slip, Small, Large };

    /// Seconds from a hit until the ball stops colliding.
    static constexpr float DisableTime = 0.5f;

    static void Describe(Fields<RZT_Projectile>& a_fields);

    /// The two values of the course's table are its launch velocity.
    void SetValue(int a_value) { m_velocity.x = static_cast<float>(a_value); }
    void SetValue2(int a_value) { m_velocity.y = static_cast<float>(a_value); }

    PowerType Power() const { return m_powerType; }
    /// Any power replaces Normal, Blown and Attack replace Toss, and the rest are final.
    void SetPoerType(PowerType a_powerType);
    /// The shock wave of this number passes the ball by.
    int GetAttackHandle() const { return m_attackHandle; }
    void SetAttackHandle(int a_attackHandle) { m_attackHandle = a_attackHandle; }

    Body2D* Rigidbody2D() const;
    /// From now on it passes through the course.
    void Disable();
    void PopUp(Vec2 a_velocity);
    void SetVelocityY(float a_velY);

    void OnCreate() override;
    void OnStart() override;
    void OnStep() override;
    void OnDisable() override { StopPowerEffect(); }
    void OnOverlapBegin(Collider2D& a_other) override;
    void OnOverlapEnd(Collider2D& a_other) override;
    void OnContactBegin(const Contact2D& a_contact) override;

private:
    void Touch(const Collider2D& a_other);
    void StopPowerEffect();

    DamageType m_damageType = DamageType::Small;
    Vec2 m_velocity{0};

    Ref<Sprite> m_renderer;
    Ref<Body2D> m_rigid;
    Ref<Collider2D> m_collider;
    Ref<Collider2D> m_childCollider;
    PowerType m_powerType = PowerType::Normal;
    Ref<KVO_Particle> m_particle;
    float m_pendingDisableTime = 0;
    bool m_isDisable = false;
    bool m_isDisableBlink = false;
    int m_attackHandle = -1;
};
