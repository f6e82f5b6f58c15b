/*
 * Turns the rows of the character's state table into action. ChangeState() applies what entering a
 * state does to the animator, the body, the charge, the technique and the face. Update() then
 * looks each frame for a reason to leave: a finished animation, a wait that has run out or a stun
 * that is over. Both work on the character handed over in Setup(), and no change is possible
 * before it has its parameters.
 */
#include "battle/character/CharaState.h"

#include "battle/character/Chara.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/HQV_List_JitsuParam.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "battle/waves/HQV_EnemyManager.h"
#include "engine/animation/Animator.h"

namespace LQM::State {
namespace {

constexpr int kDefeatScore = 100;

}  // namespace

// The character is stored first, since ChangeState() refuses to work without one.
void CharaState::Setup(Object::Character::Chara* a_chara, const Data& a_data) {
    m_chara = a_chara;
    LQM_State::Setup(a_data);
}

bool CharaState::ChangeState(std::string_view a_stateName) {
    if (!m_chara || !m_chara->Param()) return false;
    // Taken before the change, because the trigger of the state being left is needed afterwards.
    const CharaStateDataParam& left = Row();
    if (!LQM_State::ChangeState(a_stateName)) return false;
    const CharaStateDataParam& row = Row();

    // Reset before set: if both states share a trigger, the other order would clear the one just
    // fired.
    m_chara->Animator()->ResetTrigger(left.m_animationName);
    m_chara->Animator()->SetTrigger(row.m_animationName);
    m_chara->InitLastAnimatorLocalPosition();
    m_isStartAnimation = true;
    EnterMotion();
    m_chara->PowerChargeUp(row.m_powerChargeUp);
    m_chara->CancelJustRecieveToss();
    m_chara->SetDisableHead(false);
    if (row.m_isDead && !m_chara->IsPlayerChara()) ReportDefeat();
    EnterTechnique();
    m_chara->PlayReaction(row.m_reactionSerif);
    m_isReturnDefaultFacial = false;
    return true;
}

void CharaState::EnterMotion() {
    const CharaStateDataParam& row = Row();
    if (!row.m_isMove) m_chara->EndMove(false);
    // Stops the body altogether, so it has to come before the jump below sets its velocity.
    if (row.m_isInitKnockBack) m_chara->EndKnockBack();

    LQM_Rigidbody& body = *m_chara->RigidBody();
    body.Context().m_gravityScale = row.m_isFall ? m_chara->Param()->gravityScale : 0;
    body.Context().m_friction = 1;
    // A state without gravity would keep drifting up or down. The jump force follows this line, or
    // it would be lost.
    if (!row.m_isFall) body.SetVelocityY(0);
    if (row.m_isJumpUp) {
        body.SetVelocityY(m_chara->Param()->jumpForce);
        m_chara->SetIsLanding(false);
    }

    if (row.m_isEnableJumpStay) {
        m_chara->StartJumpStay();
    } else {
        // Without this, a hover left from the state before could still run out and force a
        // descent.
        m_chara->EndJumpStayState();
    }
}

void CharaState::ReportDefeat() {
    OmbristSystem::AddScore(kDefeatScore);
    if (HQV_EnemyManager* spawner = OmbristSystem::Instance()->EnemyManager()) spawner->DeactivateChara(m_chara);
}

// An attack keeps the technique chosen before the change; any other state drops it with -1.
void CharaState::EnterTechnique() {
    Animator& animator = *m_chara->Animator();
    if (!Row().m_isAttack) {
        m_chara->SetJitsuParam(-1);
        animator.SetTrigger("NoBlink");
        return;
    }
    if (m_chara->Jitsu()) animator.SetTrigger(m_chara->Jitsu()->animTrigger);
    if (m_chara->IsDead()) return;
    animator.ResetTrigger("NoBlink");
    animator.SetTrigger("Caution");
}

// Each rule reads the state that is current by then, so one frame can see several changes.
void CharaState::Update() {
    LQM_State::Update();
    CheckAnimationEnd();
    if (!Row().m_isWaitTurn && StateTime() >= Row().m_waitTime) ChangeState(Row().m_waitTimeChangeState);

    const auto& lastHit = m_chara->DamageParam();
    if (Row().m_isDamage && lastHit && lastHit->m_attackParam.m_cannotMoveTime <= StateTime()) {
        ChangeState(Row().m_endDamageChangeState);
    }
    CheckRestingFace();
    // Cleared last, so a state entered during this update has its animation checked from the next
    // one on.
    m_isStartAnimation = false;
}

// A normalized time of 1 means that the animation has played through once. A knock-back outlasting
// it delays the change, and during a transition the animator's state is not judged.
void CharaState::CheckAnimationEnd() {
    const std::string& next = Row().m_endAnimationChangeState;
    if (next.empty() || m_isStartAnimation || m_chara->AttackKnockBackTime() > StateTime()) return;
    const Animator& animator = *m_chara->Animator();
    if (animator.IsInTransition() || animator.CurrentState().m_normalizedTime < 1) return;
    if (!m_chara->IsEnableRootMotion()) m_chara->RigidBody()->SetVelocity(Vec3(0));
    ChangeState(next);
}

void CharaState::CheckRestingFace() {
    // Outside the game the flag stays set for the rest of this state; the next change clears it.
    if (!OmbristSystem::State()->Row().m_isInGame) m_isReturnDefaultFacial = true;
    if (!Row().m_isReturnDefaultFacial || m_isReturnDefaultFacial) return;
    if (StateTime() < Row().m_returnDefaultFacialTime) return;
    m_chara->PlayReaction(LMQ_List_ReactionSerifTypeDefine::FacialBattle);
    m_isReturnDefaultFacial = true;
}

}  // namespace LQM::State
