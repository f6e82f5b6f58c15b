#pragma once

#include <string>
#include <vector>

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace engine {
class Body2D;
}  // namespace engine

/// A loose thing on the course that trips or launches the runner, and is knocked away by her.
class RZT_Environment : public Component, public OverlapListener2D {
public:
    enum class Type { NONE, SLIP, HIGHJUMP };

    static void Describe(Fields<RZT_Environment>& a_fields);

    int Value() const { return m_value; }
    /// The two values of the course's table are its own velocity.
    void SetValue(int a_value) { m_velocity.x = static_cast<float>(a_value); }
    void SetValue2(int a_value) { m_velocity.y = static_cast<float>(a_value); }
    /// The shock wave has reached it; false when it stands firm.
    bool Reflect(Vec2 a_velocity);
    void Out() { GetNode()->SetActive(false); }

    void OnCreate() override;
    void OnStep() override;
    void OnOverlapBegin(Collider2D& a_other) override;

private:
    void FlyOff(Vec2 a_velocity, float a_spin);

    Type m_type = Type::NONE;
    float m_lostTime = 0;
    int m_value = 1;
    std::string m_se;
    float m_outTime = 2;  ///< 0 keeps it in place when touched.
    std::vector<Ref<Component>> m_outBehaviourList;
    Ref<Collider2D> m_col;
    Ref<Body2D> m_rigid;
    bool m_isEnableVelocity = false;
    bool m_isEnableReflect = false;
    Vec2 m_velocity{0};

    bool m_isActiveVelocity = false;
};
