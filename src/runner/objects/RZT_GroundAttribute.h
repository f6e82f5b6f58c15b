#pragma once

#include <string>

#include "engine/physics/ContactListener.h"
#include "framework/Prelude.h"
#include "framework/tables/RunnerFacialRows.h"
#include "runner/player/RunnerState.h"

namespace engine {
class Animator;
}  // namespace engine

class RZT_PlayerChara;

/// What a surface does to the runner who lands on it or meets it from below, and to balls.
class RZT_GroundAttribute : public Component, public ContactListener2D {
public:
    static void Describe(Fields<RZT_GroundAttribute>& a_fields);

    RunnerState LandedChangeState() const { return m_landedChangeState; }
    RunnerState CeilingChangeState() const { return m_ceilingChangeState; }
    float AdditiveVelocityY() const { return m_additiveVelocityY; }
    /// Shows and sounds that the surface has acted on the runner.
    void Activate(RZT_PlayerChara* a_chara);

    void OnContactBegin(const Contact2D& a_contact) override;

private:
    RunnerState m_landedChangeState = RunnerState::None;
    RunnerState m_ceilingChangeState = RunnerState::None;
    Ref<Animator> m_animator;
    std::string m_se;
    std::string m_particle;
    float m_sePitchMin = 1;
    float m_sePitchMax = 1;
    float m_additiveVelocityY = 0;
    bool m_isReflectProjectile = false;
    float m_ReflectVelocityY = 0;
    RZT_List_FacialParam::Type m_facial = RZT_List_FacialParam::Type::None;
    float m_facialTime = 0;
};
