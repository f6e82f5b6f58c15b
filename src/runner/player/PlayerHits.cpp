// RZT_PlayerChara: whether a hit hurts, is dodged, received or knocked back.
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_CharaParam.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "runner/balls/RZT_Projectile.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/player/RZT_PlayerCharaState.h"
#include "ui/Shortcuts.h"

namespace {

using Power = RZT_Projectile::PowerType;

// These are written for a runner facing right. AnswerBall() multiplies x by Facing() before the
// ball gets them.
constexpr Vec2 kTossVelocity{10, 50};
constexpr Vec2 kSpikeVelocity{50, -50};
constexpr Vec2 kReceiveVelocity{12.5f, 50};
constexpr Vec3 kSlipHitOffset{0, -3, 0};
constexpr Vec3 kDefaultHitOffset{0, 4, 0};

/// The ball gets the handle of the shock wave that this answer releases, which therefore passes it by.
void MarkAnswered(RZT_Projectile& a_ball, Power a_power) {
    KVO_System::UserData()->SetSuccessAttack(true);
    a_ball.SetPoerType(a_power);
    a_ball.SetAttackHandle(RZT_VelkorSystem::UpdateReflectAttackHandle());
}

}  // namespace

bool RZT_PlayerChara::DamageSmall(RZT_Projectile* a_proj, Vec3 a_damageHitPosition) {
    // Must be set before the change: ResetCounters() turns it into the time without taps if the
    // new row is a damage row, and clears it in any case.
    m_changeRecoveryTime = m_param->recoverySmallTime;
    return SwitchStateAvoidOrDamage(a_proj, a_damageHitPosition, State::DamageSmall);
}

bool RZT_PlayerChara::DamageLarge(RZT_Projectile* a_proj, Vec3 a_damageHitPosition) {
    m_changeRecoveryTime = m_param->recoveryLargeTime;
    return SwitchStateAvoidOrDamage(a_proj, a_damageHitPosition, State::DamageLarge);
}

// Returns false when the hit is ignored or the ball is knocked back, and true when it is received,
// dodged or suffered.
bool RZT_PlayerChara::SwitchStateAvoidOrDamage(RZT_Projectile* a_proj, Vec3 a_damageHitPosition, State a_damageState) {
    if (IgnoresHits()) return false;
    // Stored before any change of state, because TakeDamage() and AnswerBall() read the point and
    // the ball while the change runs.
    m_damageHitPosition = a_damageHitPosition;
    m_damageHitTransform = nullptr;
    m_attackedProjectile = a_proj;

    // With the feet at y = 2 and a threshold of 3, a hit at y = 5 or above is high. Such a ball is
    // struck back, as is any ball whose power is not Normal.
    const bool isHigh = a_damageHitPosition.y >= Position().y + m_attackHighLowThreshold;
    if (a_proj && (isHigh || a_proj->Power() != Power::Normal)) {
        KnockBack(*a_proj);
        return false;
    }
    const bool canReact = !m_stateParam->m_isDisableAvoid;
    if (canReact && a_proj && m_param->isRecieve == 1) {
        Receive(*a_proj);
        return true;
    }
    KVO_System::UserData()->SetSuccessAttack(false);
    const State dodge = IsGround() ? State::Avoid : State::JumpAvoid;
    // A dodge needs a row that allows it and a cool-down that has run out. Otherwise the hit
    // lands.
    ChangeState(canReact && m_avoidCoolTime <= 0 ? dodge : a_damageState);
    return true;
}

bool RZT_PlayerChara::IgnoresHits() const {
    // Dodging, being hurt, the time after damage, a row still locked against changes and the end
    // of the game all let a hit pass without effect.
    return !m_stateParam || m_stateParam->m_isAvoid || m_stateParam->m_isDamage || m_noDamageTime > 0 ||
           std::max(GetStateTime(), 0.0f) < m_stateParam->m_disableStateChangeTime || RZT_VelkorSystem::IsGameEnd();
}

void RZT_PlayerChara::KnockBack(RZT_Projectile& a_ball) {
    a_ball.Disable();
    if (m_param->isWeapSpike) {
        // With isWeapSpike the blow costs a balloon, if there is one. Without it, AnswerBall() is
        // told to release a wave.
        DetachBalloonOne();
    } else {
        m_isUseReflect = true;
    }
    // Power and velocity are chosen while the old state still tells ground from air. ChangeState()
    // then sends the ball off with them.
    MarkAnswered(a_ball, IsGround() ? Power::Toss : Power::Attack);
    m_attackVelocity = IsGround() ? kTossVelocity : kSpikeVelocity;
    ChangeState(IsGround() ? State::Attack : State::JumpAttack);
}

void RZT_PlayerChara::Receive(RZT_Projectile& a_ball) {
    m_isUseReflect = true;
    MarkAnswered(a_ball, Power::Toss);
    m_attackVelocity = kReceiveVelocity;
    ChangeState(IsGround() ? State::Recieve : State::JumpRecieve);
}

void RZT_PlayerChara::Slip(Node* a_damageHitTransform) {
    m_damageHitTransform = a_damageHitTransform;
    // With a node set, the position is an offset from it, here three units below. HitPoint() adds
    // the two up.
    m_damageHitPosition = kSlipHitOffset;
    ChangeState(State::Slip);
}

void RZT_PlayerChara::Kill() {
    m_damageHitPosition = m_body->WorldPosition();
    m_damageHitTransform = nullptr;
    m_attackedProjectile = nullptr;
    // Makes TakeDamage() leave m_life alone. The call does not go through IgnoresHits(), so
    // neither a dodge nor the time after damage prevents it.
    m_isKillDamage = true;
    ChangeState(State::DamageLarge);
}

Vec3 RZT_PlayerChara::HitPoint() const {
    return m_damageHitTransform ? m_damageHitTransform->WorldPosition() + m_damageHitPosition : m_damageHitPosition;
}

Vec3 RZT_PlayerChara::GetDefaultDamagePosition() const {
    return Position() + kDefaultHitOffset;
}

void RZT_PlayerChara::PlayJumpAttackSE() {
    // The ball is still known only if the current row has m_isReflect, since AnswerBall() forgets
    // it otherwise. Without a ball the cue for small damage plays.
    const Power power = m_attackedProjectile ? m_attackedProjectile->Power() : Power::Normal;
    switch (power) {
        case Power::Attack: ui::PlayCue("SE_SPIKE"); break;
        case Power::Special: ui::PlayCue("SE_SUPER_SPIKE"); break;
        default: ui::PlayCue("SE_DAMAGE_S"); break;
    }
    // Forgotten after one sound, so that a later call does not judge by an old ball.
    m_attackedProjectile = nullptr;
}
