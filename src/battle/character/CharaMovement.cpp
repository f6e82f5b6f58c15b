// How a character walks, hovers and lands.
#include "battle/character/Chara.h"
#include "battle/effects/ReleaseHandle.h"
#include "battle/objects/BattleLayers.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/BallGameRows.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider3D.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/util/KVO_TransformExtensions.h"

namespace LQM::Object::Character {

// An attack that cannot be cancelled swallows the order. Otherwise the state changes first and
// m_isFall is read from whatever state is current by then, so a falling character refuses the
// walk.
void Chara::Move(Vec3 a_target, float a_speed, float a_interruptionTime) {
    if (IsAttacking()) {
        if (!IsEnableAttackCancelForMove()) return;
        m_state.ChangeState("Move");
    }
    if (!m_state.Row().m_isFall) CharaBase::Move(a_target, a_speed, a_interruptionTime);
}

void Chara::SetLRReverse(bool a_isReversed) {
    Mirror(m_LRReverseTransform, a_isReversed);
}

// A knock-back suspends root motion until its time is back at zero, which EndKnockBack() sees to.
bool Chara::IsEnableRootMotion() const {
    return m_state.Row().m_isAttack && m_attackKnockBackTime == 0;
}

bool Chara::IsDisableUpdateVelocity() const {
    return !IsEnableMove() && !IsDamaging() && m_attackKnockBackTime == 0;
}

bool Chara::IsStanding() const {
    return !IsMove() && !(IsPlayerChara() && Input::IsPointerHeld());
}

// The speed is zeroed first, so every early return leaves the character without walking speed. The
// row is fetched before the change of state, so the turn flag belongs to the state being left.
void Chara::UpdateWalkControl() {
    SetMoveSpeed(0);
    const auto& row = m_state.Row();
    if (!row.m_isMove || m_state.StateTime() < row.m_enableMoveTime) return;
    m_state.ChangeState(row.m_moveChangeState);

    if (!row.m_isDisableTurn) FaceWalk();

    if (!IsMove()) return;
    const bool isPlayer = IsPlayerChara();
    const float tableSpeed = isPlayer ? m_param->runSpeedMax : m_param->runSpeedMin;
    SetMoveSpeed(m_isEnableForceMoveSpeed ? m_forceMoveSpeed : tableSpeed);
    SetMoveSpeedRate(isPlayer ? MoveSpeedRate : Vec3(1));
}

void Chara::FaceWalk() {
    constexpr float kLeastTurningStep = 0.04f;
    float sideways = RigidBody()->Velocity().x;
    // Under a slow finger every walk ends within its frame and has no velocity; she must still turn to follow it.
    const float step = MoveTargetPoint().x - Position().x;
    // A step of -0.1 without velocity reverses the character; one of 0.03 is too short and keeps
    // the facing.
    if (sideways == 0 && IsMove() && std::abs(step) >= kLeastTurningStep) sideways = step;
    if (sideways != 0) SetLRReverse(sideways < 0);
}

// A state that names no descent skips the hover timer as well.
void Chara::UpdateJumpStay() {
    const std::string& descent = m_state.Row().m_jumpDownChangeState;
    if (descent.empty()) return;
    if (m_state.StateTime() >= m_param->jumpUpTimeMin && RigidBody()->Velocity().y < 0) m_state.ChangeState(descent);

    if (!m_isJumpStay) return;
    m_jumpStayTime -= Clock::Delta();
    if (m_jumpStayTime > 0) return;
    // This comes before the change, because entering a hovering state starts a new hover that a
    // later call would wipe out.
    EndJumpStayState();
    m_state.ChangeState(m_state.Row().m_jumpDownChangeState);
}

// A just-attack skill lengthens the hover by its window: 0.5 and 0.2 give 0.7.
void Chara::StartJumpStay() {
    m_isJumpStay = true;
    m_jumpStayTime = m_param->jumpStayTime + (m_justAttackParam ? m_justAttackParam->validTime : 0);
}

// Only runs the timer out, so that the next UpdateJumpStay() makes the descent. EndJumpStayState()
// drops the hover without changing state.
void Chara::EndJumpStay() {
    if (m_state.Row().m_isEnableJumpStay) m_jumpStayTime = 0;
}

void Chara::EndJumpStayState() {
    m_isJumpStay = false;
    m_jumpStayTime = 0;
}

void Chara::EndKnockBack() {
    m_attackKnockBackTime = 0;
    RigidBody()->SetVelocity(Vec3(0));
}

void Chara::UpdateKnockBackSmoke() {
    const float time = m_state.StateTime();
    if (!m_isLanded || time > m_attackKnockBackTime) return;
    if (time - m_knockBaskSmokePlayTime < KNOCKBACK_SMOKEPLAY_SPAN) return;
    KVO_System::Particle()->Play("FX_smokeRun", Position());
    m_knockBaskSmokePlayTime = time;
}

// The contacts of this same step set the flags again.
void Chara::OnStep() {
    // The call that finds the flag unset only sets it, and judges nothing yet.
    if (!std::exchange(m_isFixedUpdate, true)) return;
    const bool isTimeRunning = !OmbristSystem::IsSpecial() && Clock::TimeScale() > 0;
    if (isTimeRunning && m_state.Row().m_isEnableJump) {
        if (!m_isLanded) KVO_TransformExtensions::SetLocalPositionY(GetNode(), m_landingHeight);
        if (!m_isLanding) m_state.ChangeState("Fall");
    }
    // Cleared even while time stands still. m_isLanding is left alone, so it outlasts the step.
    m_isLanded = false;
}

void Chara::OnContactBegin(const Contact3D& a_contact) {
    if (!BattleLayers::IsOn(a_contact.m_other.GetNode(), BattleLayers::kGround)) return;
    if (!IsFallingDown() || m_isLanded) return;
    m_isLanded = true;
    m_isLanding = false;
    m_landingHeight = Position().y;
    Land();
}

void Chara::OnContactStay(const Contact3D& a_contact) {
    Node* other = a_contact.m_other.GetNode();
    if (BattleLayers::IsOn(other, BattleLayers::kGround)) {
        if (IsFallingDown()) {
            // Ground already met in this step ends the handling here, before the enemy check.
            if (m_isLanded) return;
            // A fall that starts while the ground is still touched gets no new begin contact, so
            // it has to land here.
            Land();
        }
        m_isLanded = true;
        m_isLanding = true;
        m_landingHeight = Position().y;
    }
    CheckEnemyContact(*other);
}

// The velocity test keeps a character that is still rising from landing on the ground it leaves.
bool Chara::IsFallingDown() const {
    return m_state.Row().m_isFall && RigidBody()->Velocity().y < 0;
}

void Chara::Land() {
    // Zeroed before the change, since a landed state that jumps sets its own upward velocity on
    // entry.
    RigidBody()->SetVelocityY(0);
    m_state.ChangeState(m_state.Row().m_landedChangeState);
    ReleaseEffect(m_deadTrailParticle, false);
}

}  // namespace LQM::Object::Character
