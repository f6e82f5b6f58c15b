// RZT_PlayerChara: meeting ceilings, walls, ledges and the ground.
#include "engine/physics/Body2D.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "runner/objects/RZT_GroundAttribute.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/player/RZT_PlayerCharaState.h"
#include "ui/Shortcuts.h"

namespace {

// How squarely a surface must face the runner to count.
constexpr float kCeilingNormal = 0.8f;
// With a normal of unit length, 0.99 allows a wall to lean about 8 degrees from upright, while the
// 0.5 for floors still counts a slope of 60 degrees.
constexpr float kWallNormal = 0.99f;
constexpr float kFloorNormal = 0.5f;

bool IsCeiling(const ContactPoint& a_point) {
    return -a_point.m_normal.y >= kCeilingNormal;
}
bool IsFloor(const ContactPoint& a_point) {
    return a_point.m_normal.y >= kFloorNormal;
}

}  // namespace

void RZT_PlayerChara::OnContactBegin(const Contact2D& a_contact) {
    // Only a runner in the air can hit a ceiling. The check for a null row also covers
    // SurfaceOf(), which reads the current row.
    if (!m_stateParam || IsGround() || std::ranges::none_of(a_contact.m_points, IsCeiling)) return;
    m_velocity.y = 0;
    RZT_GroundAttribute* surface = SurfaceOf(a_contact.m_other);
    if (!surface || surface->CeilingChangeState() == State::None) return;
    ui::PlayCue("SE_HOLD");
    surface->Activate(this);
    // Set before the change of state, because TakeOff() adds this speed and clears it. The change
    // is forced, so that a runner already in that state enters it anew.
    m_additiveVelocityY = surface->AdditiveVelocityY();
    ChangeState(surface->CeilingChangeState(), {}, true);
    // Stored after ChangeState(), whose ResetCounters() clears this field. From here on OnUpdate()
    // probes the ceiling instead of the ground.
    m_ceilingAttribute = surface;
}

void RZT_PlayerChara::OnContactStay(const Contact2D& a_contact) {
    if (!m_stateParam) return;
    RZT_GroundAttribute* surface = SurfaceOf(a_contact.m_other);
    if (m_stateParam->m_isMoveOn) TouchWalls(a_contact);
    // TouchWalls() may have changed the state, so Land() reads the row that is current by then.
    Land(a_contact, surface);
}

void RZT_PlayerChara::TouchWalls(const Contact2D& a_contact) {
    for (const ContactPoint& point : a_contact.m_points) {
        // Facing right against a normal of x = -1 gives 1, which counts. The flag holds until the
        // end of OnStep(), which stops the run for that step.
        if (-Facing() * point.m_normal.x >= kWallNormal) m_isWall = true;
        if (m_isWall && !GripCliff()) ChangeState(m_stateParam->m_walledChange);
    }
}

/// Hangs it from the ledge in front, if there is one at the height of its hands.
bool RZT_PlayerChara::GripCliff() {
    const State hanging = m_stateParam->m_gripCliffChange;
    // A ledge is where the line at hand height hits something and the one at the check height
    // passes over it.
    if (hanging == State::None || !ProbeLedge(m_gripHeight) || ProbeLedge(m_gripCheckHeight)) return false;
    const float reach = Facing() * kLedgeReach;
    const std::optional<Hit2D> ledge = ProbeGround({reach, m_gripCheckHeight}, {reach, m_gripHeight});
    if (!ledge) return false;

    // Puts the hands level with the top found by the vertical probe: a top at y = 12 and a grip
    // height of 3 put the runner at y = 9.
    GetNode()->SetWorldPosition({Position().x, ledge->m_point.y - m_gripHeight, 0});
    m_rigid->SetVelocity({0, 0});
    ChangeState(hanging);
    ui::PlayCue("SE_HOLD");
    return true;
}

void RZT_PlayerChara::Land(const Contact2D& a_contact, RZT_GroundAttribute* a_surface) {
    // The touch that set a bumper off must not also land her on it.
    const bool isJustBumped = m_bumperForceRate >= 1;
    if (isJustBumped || GetStateTime() <= 0 || std::ranges::none_of(a_contact.m_points, IsFloor)) return;
    // A dead runner goes on even when the row has no landing, since its target comes from
    // m_deadLandedChange.
    if (!IsDead() && m_stateParam->m_landedChange == State::None) return;

    const bool isForced = !IsDead() && a_surface && a_surface->LandedChangeState() != State::None;
    State target = IsDead() ? m_stateParam->m_deadLandedChange : PlainLanding();
    if (isForced) {
        target = a_surface->LandedChangeState();
        a_surface->Activate(this);
        m_additiveVelocityY = a_surface->AdditiveVelocityY();
        m_velocity.y = 0;
    }
    if (target == State::None) return;
    if (target != m_state) KVO_System::Particle()->Play("FX_smokeLanded", Position());
    ChangeState(target, {}, isForced);
}
