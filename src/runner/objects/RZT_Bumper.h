/*
 * Declares a contact listener with separate strengths for balls and for the runner.
 */
#pragma once

#include <string>

#include "engine/physics/ContactListener.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

/// Pushes the runner and balls away from its centre.
class RZT_Bumper : public Component, public ContactListener2D {
public:
    static void Describe(Fields<RZT_Bumper>& a_fields);

    void OnContactBegin(const Contact2D& a_contact) override;

private:
    Ref<Animator> m_animator;
    std::string m_se;
    Vec2 m_forceForChara{0};
    float m_forceForCharaX = 0;
    // The side of the centre that was hit decides between this strength and m_forceForCharaDown.
    float m_forceForCharaUp = 0;
    float m_forceForCharaDown = 0;
    // Handed to the runner together with the force.
    float m_decayForChara = 0;
    float m_forceForProjectile = 0;
};
