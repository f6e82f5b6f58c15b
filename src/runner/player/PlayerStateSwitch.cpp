// RZT_PlayerChara: going from one row of the state table to another.
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/physics/Body2D.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_CharaParam.h"
#include "runner/balls/RZT_Projectile.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/objects/RZT_Wing.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/player/RZT_PlayerCharaState.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kMostBallSpin = 1000;
/// Just enough for the animator to take its transition at once.
constexpr float kAnimatorNudge = 0.001f;

}  // namespace

// Returns whether the state was entered. A refusal leaves the current row, counters and velocity
// untouched. On success the steps below run in a fixed order, each reading what the earlier ones
// have set.
bool RZT_PlayerChara::ChangeState(State a_state, std::string_view a_animName, bool a_force) {
    if (!m_param) return false;
    const Row& next = m_stateList->GetState(a_state);
    // A character whose rolling attack has reached the row's level is sent to another state
    // instead. The animation name and the force of the call are not passed on.
    if (next.m_rollingChangeOverride != State::None && m_param->isRollingAttack >= next.m_rollingLevel) {
        return ChangeState(next.m_rollingChangeOverride);
    }
    if (!AcceptState(a_state, next, a_force)) return false;

    // Comes before the exchange, because it still needs the row that is being left.
    if (m_stateParam) LeaveState(next);
    m_lastStateParam = std::exchange(m_stateParam, &next);
    m_state = a_state;
    m_stateChangeTime = Clock::SceneTime();

    // Comes after AcceptState() has counted an air jump, so a row that sets the jump count has the
    // last word.
    ResetCounters();
    if (next.m_isDamage) TakeDamage();
    AnswerBall();
    PlayAnimation(a_animName);
    SetHitStop(next.m_stopTime);
    TakeOff();
    LetGo();
    PresentState();
    return true;
}

/// Spends the air jump that the change needs.
bool RZT_PlayerChara::AcceptState(State a_state, const Row& a_next, bool a_force) {
    if (a_state == State::None || (a_next.m_isDisableChangeDead && IsDead())) return false;
    // The lock holds against forced changes too. A force only allows the same state to be entered
    // again.
    if (m_stateParam && m_stateParam->m_disableStateChangeTime > std::max(GetStateTime(), 0.0f)) return false;
    if (!a_force && a_state == m_state) return false;

    // A state with this flag gives its jump away free, without a test and without counting it.
    const bool isFreeJump = m_stateParam && m_stateParam->m_isNotReferenceJumpCount;
    if (!a_next.m_isDoubleJump || isFreeJump) return true;
    if (!HasAirJump()) return false;
    ++m_doubleJumpCount;
    return true;
}

void RZT_PlayerChara::LeaveState(const Row& a_next) {
    // The cool-down starts when the dodge ends and not when it begins. TakeDamage() clears it
    // again if the dodge gives way to a hit.
    if (m_stateParam->m_isAvoid && m_stateParam->m_isAvoidCoolTime) m_avoidCoolTime = m_param->avoidCoolTime;
    if (m_stateParam->m_isDamage) {
        ChangeFacial(Facial::Recovery, m_param->noDamageTime);
    } else {
        ChangeFacial(a_next.m_facial, 0);
    }
}

void RZT_PlayerChara::ResetCounters() {
    m_recoveryTime = m_stateParam->m_isDamage ? m_changeRecoveryTime : 0;
    m_changeRecoveryTime = 0;
    m_notWalledChangeTime = 0;
    m_ceilingAttribute = nullptr;
    if (m_stateParam->m_isInitHoverTime) m_hoverTime = 0;
    // The count is of jumps spent. With an allowance of 2, Init leaves both, Zero marks 2 as spent
    // and leaves only those from balloons, and One marks 1 as spent.
    switch (m_stateParam->m_jumpCountBehaviour) {
        case Row::JumpCountBehaviour::None: break;
        case Row::JumpCountBehaviour::Init: m_doubleJumpCount = 0; break;
        case Row::JumpCountBehaviour::Zero: m_doubleJumpCount = m_param->doubleJumpCount; break;
        case Row::JumpCountBehaviour::One: m_doubleJumpCount = m_param->doubleJumpCount - 1; break;
    }
}

void RZT_PlayerChara::TakeDamage() {
    m_noDamageTime = m_param->noDamageTime;
    // A kill takes no life here, and m_life does not go below zero.
    if (!m_isKillDamage) m_life = std::max(m_life - 1, 0);
    m_avoidCoolTime = 0;
    KVO_System::Particle()->Play("FX_hitS", HitPoint());
    // Dropped once the effect has its place, so that a later hit point does not depend on this
    // node.
    m_damageHitTransform = nullptr;
}

void RZT_PlayerChara::AnswerBall() {
    const Row& row = *m_stateParam;
    // A dodge row without a cool-down is one that strikes the ball. A plain dodge leaves it on its
    // course.
    if (row.m_isAvoid && !row.m_isAvoidCoolTime && m_attackedProjectile) {
        KVO_System::Particle()->Play("FX_hitSS", HitPoint());
        m_damageHitTransform = nullptr;
        // Facing left, {50, -50} becomes {-50, -50}.
        m_attackVelocity.x *= Facing();
        Body2D* ball = m_attackedProjectile->Rigidbody2D();
        ball->SetVelocity(m_attackVelocity);
        ball->SetAngularVelocity(Random::Range(-kMostBallSpin, kMostBallSpin));
    }

    // Cleared even when the new row does not reflect, or the wave would go off in some later
    // state.
    const bool isWaveDue = std::exchange(m_isUseReflect, false);
    if (!row.m_isReflect) {
        m_attackedProjectile = nullptr;
        return;
    }
    if (isWaveDue) RZT_VelkorSystem::ActivateReflect(m_body->WorldPosition());
    // A reflecting state ends the cool-down at once, with the same cue that RunDownTimers() plays
    // when it runs out.
    if (m_avoidCoolTime > 0) {
        m_avoidCoolTime = 0;
        ui::PlayCue("SE_AVOID_CHARGE");
    }
}

void RZT_PlayerChara::PlayAnimation(std::string_view a_animName) {
    // States that share an animation let it run on without a restart. A name given by the caller
    // is then ignored as well.
    if (m_animName == m_stateParam->m_animName) return;
    // Takes back a trigger that the animator may not have used yet, which could otherwise start
    // the old animation later.
    m_anim->ResetTrigger(m_animName);
    m_animName = m_stateParam->m_animName;
    const std::string_view trigger = a_animName.empty() ? m_animName : a_animName;
    m_anim->ResetTrigger(trigger);
    m_anim->SetTrigger(trigger);
    m_anim->Advance(kAnimatorNudge);
}

/// A hit-stop that is cut short must give the time back, too.
void RZT_PlayerChara::SetHitStop(float a_seconds) {
    // Touches the time scale only if a hit-stop was running, so an ordinary change of state leaves
    // it alone.
    if (m_stopTime > 0 && a_seconds <= 0) Clock::SetTimeScale(1);
    m_stopTime = a_seconds;
}

void RZT_PlayerChara::TakeOff() {
    const Row& row = *m_stateParam;
    if (row.m_isForceVelocity) {
        m_bumperForceRate = 0;
        m_velocity = row.m_forceVelocity;
    }
    if (row.m_isJumpUp) {
        const bool isFromGround = !m_lastStateParam || m_lastStateParam->m_isGround;
        // The jump has already been counted. With an allowance of 1, the second air jump brings
        // the count to 2 and takes the balloon speed.
        const bool usesBalloon = m_doubleJumpCount > m_param->doubleJumpCount;
        const float airSpeed = usesBalloon ? m_param->balloonJumpSpeed : m_param->doubleJumpSpeed;
        m_velocity = {0, isFromGround ? m_param->jumpSpeed.at(row.m_jumpUpSpeedIndex) : airSpeed};
    }
    // Added after the speeds above have been assigned, which would overwrite it, and used once.
    m_velocity.y += std::exchange(m_additiveVelocityY, 0.0f);
    if (row.m_isDirectRight) m_isDirectLeft = false;
}

void RZT_PlayerChara::LetGo() {
    if (m_stateParam->m_balloonCountBehaviour == Row::BalloonCountBehaviour::ReleaseOne) DetachBalloonOne();
    if (m_stateParam->m_balloonCountBehaviour == Row::BalloonCountBehaviour::ReleaseAll) DetachBalloonAll();
    // Every change of state ends the flight. SetWing(nullptr) makes no change itself, so this does
    // not loop.
    if (m_wing) SetWing(nullptr);
}

void RZT_PlayerChara::PresentState() {
    const Row& row = *m_stateParam;
    ui::PlayCue(row.m_playSE);
    // The effect of the previous state stops even when the new row names none, as PlayEffect()
    // then returns null.
    if (m_psChangeState) m_psChangeState->Stop(true);
    m_psChangeState = PlayEffect(row.m_playEffect, row.m_isPlayEffectAttachBody);
    ChangeFacial(row.m_facial, 0);
    if (row.m_isShake) RZT_VelkorSystem::ShakeCamera();
}
