#pragma once

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

/// Lightning that charges and strikes one place again and again, breaking the cracked ground there.
class RZT_Thunder : public Component, public OverlapListener2D {
public:
    static void Describe(Fields<RZT_Thunder>& a_fields);

    void Activate();
    void Deactivate();

    void OnStart() override { s_isFinishedThunder = false; }
    void OnUpdate() override;
    void OnOverlapBegin(Collider2D& a_other) override;

private:
    enum class Look { Idle, Charging, AboutToStrike, Strike };

    /// The first strike of a stage that begins in fair weather is still to come.
    static bool IsStormToBreak();
    static void BreakStorm();
    Task CoCycle();
    Task CoThunderAttack(float a_waitTime);
    void SnapToGround();
    void Strike() const;
    void Show(Look a_look);

    static inline RunStatic<bool> s_isFinishedThunder;

    Ref<Animator> m_anim;

    bool m_isActivate = false;
    TaskHandle m_cycle;
};
