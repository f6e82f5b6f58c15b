// RZT_PlayerChara: what is decided in every frame. A rule that follows a change of state reads the new row.
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_CharaParam.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/objects/RZT_GroundAttribute.h"
#include "runner/objects/RZT_JumpBoard.h"
#include "runner/objects/RZT_Wing.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/player/RZT_PlayerCharaState.h"

namespace {

constexpr float kHitStopTimeScale = 0.1f;
constexpr float kWallLostSeconds = 0.5f;
constexpr int kMostFreshTiredness = 1;
constexpr int kMostCheerfulTiredness = 4;

bool IsRunOn() {
    return RZT_VelkorSystem::GamePhase() == RZT_VelkorSystem::GamePhaseType::Start;
}

std::string_view SuccessPose(int a_tired) {
    // Tiredness 1 gives "YPoseS", 2 to 4 give "YPose", and 5 or more gives "Tired".
    if (a_tired <= kMostFreshTiredness) return "YPoseS";
    return a_tired <= kMostCheerfulTiredness ? "YPose" : "Tired";
}

}  // namespace

// The order matters: surface checks may change the state first, then the running speed is set from
// the resulting row, and only then do jumps act on the velocity.
void RZT_PlayerChara::OnUpdate() {
    if (m_stopTime > 0) {
        Clock::SetTimeScale(kHitStopTimeScale);
        // Counts down by the fixed step and not by Clock::Delta(). SetHitStop() restores the time
        // scale when the count reaches zero.
        SetHitStop(m_stopTime - Clock::kStepSeconds);
    }
    m_recoveryTime = std::max(m_recoveryTime - Clock::kStepSeconds, 0.0f);
    if (!m_stateParam || TakeSuccessPose()) return;

    if (m_ceilingAttribute) {
        CheckCeiling();
    } else if (m_stateParam->m_fallChange != State::None) {
        CheckGround();
    }
    if (m_state == State::GripCliff && !ProbeLedge(m_gripStayCheckHeight)) Fall();
    // Rows without such a change hold State::None, which AcceptState() refuses, so callers need
    // not test for it.
    if (m_isDirectLeft) ChangeState(m_stateParam->m_directLeftChange);
    UpdateVelocity();
    LaunchOrTap();
    CutJumpShort();
    CheckWalls();
    // The wing sets the position in OnStep(), so no vertical speed may build up for the moment it
    // is let go.
    if (m_wing) m_velocity.y = 0;
}

bool RZT_PlayerChara::TakeSuccessPose() {
    if (!m_stateParam->m_isClearChangeState || !KVO_System::GlobalCommand()->IsSuccessPose()) return false;
    // Returns true even if ChangeState() refuses because the pose is already taken, so the other
    // rules stay off while the pose is wanted.
    ChangeState(State::SpecialAnimation, SuccessPose(Tired()));
    return true;
}

void RZT_PlayerChara::CheckCeiling() {
    const std::optional<Hit2D> ceiling = ProbeGround({0, m_ceilingHeight1}, {0, m_ceilingHeight2});
    const RZT_GroundAttribute* surface = ceiling ? SurfaceOf(*ceiling->m_collider) : nullptr;
    if (!surface || surface->CeilingChangeState() == State::None) ChangeState(m_stateParam->m_fallChange);
}

void RZT_PlayerChara::CheckGround() {
    // This reference stays on the row that the frame began with, even after ChangeState() has
    // moved m_stateParam on.
    const Row& row = *m_stateParam;
    if (!row.m_isGround) {
        // In the air, the turn from rising to falling is the moment when the vertical speed drops
        // below zero.
        if (m_velocity.y < 0) ChangeState(row.m_fallChange);
        return;
    }

    const std::optional<Hit2D> ground =
        ProbeGround({-m_groundWidth / 2, m_groundHeightOffset}, {m_groundWidth / 2, m_groundHeightOffset});
    if (!ground) {
        // Inside a rainbow arch the runner may be without ground and does not fall.
        if (!m_rainbowArchList.empty()) return;
        // Grants the row's time before a fall begins. With 0.5 seconds and frames of 0.25, two
        // frames only count and the third one falls; with 0 the first one does.
        if (m_groundToFallTime < row.m_groundToFallTime) {
            m_groundToFallTime += Clock::Delta();
        } else {
            ChangeState(row.m_fallChange);
            m_groundToFallTime = 0;
        }
    } else if (const RZT_GroundAttribute* surface = SurfaceOf(*ground->m_collider)) {
        ChangeState(surface->LandedChangeState());
    } else if (!row.m_isDisableGroundAttribute && row.m_landedChange != State::None && row.m_landedChange != m_state) {
        ChangeState(PlainLanding());
    }
}

void RZT_PlayerChara::UpdateVelocity() {
    const Row& row = *m_stateParam;
    if (row.m_isForceVelocity) return;
    if (row.m_isDirectRight) m_isDirectLeft = false;
    // Set anew in every frame, so that a stop at a wall or a turn to the left made by Move() does
    // not last. An index outside the speed table throws.
    m_velocity.x = row.m_isMoveOn ? m_param->runSpeed.at(row.m_moveOnSpeedIndex) : 0;
}

void RZT_PlayerChara::LaunchOrTap() {
    if (m_jumpBoard) {
        ChangeState(m_jumpBoard->ChangeState());
        m_jumpBoard->Action();
        m_jumpBoard = nullptr;
        // A board takes precedence, and a tap in the same frame is not used as well.
        return;
    }
    const Row& row = *m_stateParam;
    if (!RZT_VelkorSystem::IsTapDown() || m_recoveryTime > 0 || RZT_VelkorSystem::IsGameEnd()) return;
    if (row.m_tapChange == State::None || std::max(GetStateTime(), 0.0f) < row.m_enableTapChangeTime) return;
    // Turned before the change, because TakeOff() sets the direction back to the right if the new
    // row demands it.
    if (row.m_isTapChangeReverse) m_isDirectLeft = !m_isDirectLeft;
    ChangeState(row.m_tapChange);
}

void RZT_PlayerChara::CutJumpShort() {
    const Row& row = *m_stateParam;
    if (row.m_isForceVelocity || row.m_isGround || row.m_forceHover) return;
    if (GetStateTime() < m_param->jumpUpTimeMin || RZT_VelkorSystem::IsTap() || !IsRunOn()) return;
    // Letting go caps the rise but does not stop it: with a threshold of 5, a speed of 20 becomes
    // 5, while 3 or -4 stays as it is.
    m_velocity.y = std::min(m_velocity.y, m_param->jumpThreshold);
}

void RZT_PlayerChara::CheckWalls() {
    if (m_stateParam->m_wallingChange != State::None || m_stateParam->m_notWallingChange != State::None) {
        // Clinging needs wall at both heights, so a low step or an overhang alone is not enough.
        const bool isWalling = ProbeWall(m_wallingHeight1) && ProbeWall(m_wallingHeight2);
        ChangeState(isWalling ? m_stateParam->m_wallingChange : m_stateParam->m_notWallingChange);
    }
    // Reads the row anew after the possible change above. Here one of the two heights is enough to
    // count as touching.
    if (m_stateParam->m_notWalledChange == State::None || ProbeWall(m_walledHeight1) || ProbeWall(m_walledHeight2))
        return;
    // ResetCounters() sets this time back to zero at each change of state.
    m_notWalledChangeTime += Clock::Delta();
    if (m_notWalledChangeTime >= kWallLostSeconds) ChangeState(m_stateParam->m_notWalledChange);
}
