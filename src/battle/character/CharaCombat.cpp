// How a character attacks, is hurt, dies and heals.
#include "battle/character/Chara.h"
#include "battle/dialogue/BattleEventManager.h"
#include "battle/effects/ReleaseHandle.h"
#include "battle/objects/BattleLayers.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/HQV_List_JitsuParam.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider3D.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"

namespace LQM::Object::Character {
namespace {

using Reaction = LMQ_List_ReactionSerifTypeDefine;

// Sideways speed with which a dying character is thrown.
constexpr float kBlownSpeed = 10;
// Lifts the number of an additive damage above the one that Damage shows at the character's
// position.
constexpr Vec3 kAdditiveNumberOffset{0, 2, 0};
// Healing beyond full life is scored in whole steps of this size.
constexpr int kOverhealScoreStep = 10;
/// One of these, if still set, would replace the death animation.
constexpr std::string_view kAttackTriggers[] = {"Attack_1", "Attack_2", "Attack_3", "Attack_4", "Soruna_Attack_1"};

}  // namespace

void Chara::SetJitsuParam(int a_id) {
    m_jitsuParam = OmbristSystem::Instance()->GetJitsuParam(a_id);
}

// Starts an attack unless the character is dead or being hurt. The row is stored before the state
// changes, because AttackTarget and the cancel check read it during the attack.
void Chara::PlayJitsu(int a_id) {
    if (IsDead() || IsDamaging()) return;
    SetJitsuParam(a_id);
    if (!m_jitsuParam) return;
    const int isAllowed = m_state.Row().m_isFall ? m_jitsuParam->isEnableAerial : m_jitsuParam->isEnableGround;
    if (!isAllowed) {
        // The refused row must not remain the current one, or later hits would use its strength.
        SetJitsuParam(-1);
        return;
    }
    PlayReaction(m_jitsuParam->reactionSerif);
    m_state.ChangeState("Attack");
}

// Moving may break off the attack once the state has lasted as long as the row asks.
bool Chara::IsEnableAttackCancelForMove() const {
    return m_jitsuParam && m_state.StateTime() >= m_jitsuParam->enableCancelTime;
}

// Lets a walking player strike by itself when another character comes into range. The hit is dealt
// in the same call, without waiting for the attack collision.
void Chara::OnAttackSensor(Collider3D& a_other) {
    if (!IsPlayerChara() || !IsMove() || m_state.GetCurrentData().m_name == "Attack") return;
    auto* target = a_other.GetNode()->Get<Chara>();
    const std::vector<int>& combo = m_param->baseAttackId;
    if (!target || target == this || combo.empty()) return;
    // The combo goes round: with three attacks the index runs 0, 1, 2, 0. The check for an empty
    // combo above also prevents a remainder by zero.
    PlayJitsu(combo[m_baseJitsuIndex % combo.size()]);
    m_baseJitsuIndex = (m_baseJitsuIndex + 1) % combo.size();
    AttackTarget(target, target->Body());
}

void Chara::OnAttackCollision(Collider3D& a_other) {
    if (!IsAttacking() || !IsPlayerChara()) return;
    if (auto* target = a_other.GetNode()->Get<Chara>()) AttackTarget(target, target->Body());
}

// The roles are swapped here: the player notices the touch, but the enemy is the one who attacks.
// Falling characters are left out.
void Chara::CheckEnemyContact(Node& a_other) {
    if (m_state.Row().m_isFall || !IsPlayerChara()) return;
    auto* enemy = a_other.Get<Chara>();
    if (enemy && enemy->IsAttacking() && BattleLayers::IsOn(&a_other, BattleLayers::kEnemy)) {
        enemy->AttackTarget(this, m_body);
    }
}

// Turns the current row into a damage record for the target. A target whose no-damage time is
// still running is passed over, which keeps repeated contacts of one swing from each taking life.
void Chara::AttackTarget(Chara* a_target, Node* a_hitTransform) {
    if (!m_jitsuParam || a_target->m_noDamageTime > 0) return;
    const HQV_List_JitsuParam& jitsu = *m_jitsuParam;
    const LQM_DamageCollider::DamageParam hit{
        .m_context{.m_sender = this,
                   .m_hitTransform = a_hitTransform,
                   .m_strength = jitsu.strength,
                   .m_hitPosition = a_hitTransform ? a_hitTransform->WorldPosition() : a_target->Position()},
        .m_attackParam{.m_reactionType = LQM_DamageCollider::ReactionType::KnockBack,
                       .m_cannotMoveTime = jitsu.impairDontMoveTime,
                       .m_noDamageTime = jitsu.impairNoDamage,
                       .m_knockBackForce{jitsu.impairForce[0], jitsu.impairForce[1], jitsu.impairForce[2]},
                       .m_knockBackFriction = jitsu.impairFriction}};
    // The record is shared because the target keeps it in m_damageParam after this call has ended.
    a_target->OnDamage(std::make_shared<LQM_DamageCollider::DamageParam>(hit));
}

void Chara::OnDamage(const LQM_DamageCollider::Record& a_record) {
    m_damageParam = a_record;
    if (IsDead()) return;
    KVO_System::Sound()->PlaySE("SE_DAMAGE");
    KVO_System::Particle()->Play("FX_hitL", a_record->m_context.m_hitPosition);
    // Damage returns true only for a death. Die has then already set the "Blown" state and its
    // velocity, which a knock-back would replace. The judge loses no life but is still knocked
    // back.
    if (!Damage(a_record->m_context.m_strength, false)) KnockBack(*a_record);
}

void Chara::KnockBack(const LQM_DamageCollider::DamageParam& a_record) {
    const LQM_DamageCollider::AttackParam& attack = a_record.m_attackParam;
    const bool isLaunched = attack.m_reactionType == LQM_DamageCollider::ReactionType::DamageJumpUp;
    m_state.ChangeState(isLaunched ? "DamageJumpUp" : "KnockBack");

    Vec3 force = attack.m_knockBackForce;
    const ObjectBase* sender = a_record.m_context.m_sender;
    // The force is given for a sender who is not mirrored; a mirrored one pushes the other way, so
    // {5, 3, 0} becomes {-5, 3, 0}.
    if (sender && sender->IsLRReverse()) force.x = -force.x;
    RigidBody()->SetVelocity(force);
    RigidBody()->Context().m_friction = attack.m_knockBackFriction;

    m_noDamageTime = attack.m_noDamageTime;
    if (m_noDamageTime <= 0) return;
    // A "NoBlink" left from an earlier hit could end the new blinking at once.
    Animator()->ResetTrigger("NoBlink");
    Animator()->SetBool("NoDamage", true);
}

// The early return makes the end signal fire once, in the frame that brings the time to 0. With
// 0.01 s left and a frame of 0.02 s the time is held at 0 instead of going negative.
void Chara::UpdateNoDamageTime() {
    if (m_noDamageTime <= 0) return;
    m_noDamageTime = std::max(m_noDamageTime - Clock::Delta(), 0.0f);
    if (m_noDamageTime > 0) return;
    Animator()->SetTrigger("NoBlink");
    Animator()->SetBool("NoDamage", false);
}

// False for the judge, who cannot be hurt.
bool Chara::LoseLife(int a_points, bool a_isGuts) {
    if (OmbristSystem::BattleEventManager()->JudgeChara() == this) return false;
    m_life -= static_cast<float>(a_points);
    // Guts leaves at least 1 life: 5 less 8 gives 1 instead of -3.
    if (a_isGuts) m_life = std::max(m_life, 1.0f);
    return true;
}

// True if this blow killed. A survivor shows the hurt face, and a dying character goes to Die
// instead.
bool Chara::Damage(int a_points, bool a_isGuts) {
    if (!LoseLife(a_points, a_isGuts)) return false;
    OmbristSystem::Instance()->PlayDamageNumberEffect(a_points, Position());
    if (!IsDead()) {
        PlayReaction(Reaction::FacialDamage);
        return false;
    }
    Die();
    return true;
}

// Takes life and shows a number, but plays no reaction and does not start the death sequence.
void Chara::AdditiveDamage(int a_points, bool a_isGuts) {
    if (!LoseLife(a_points, a_isGuts)) return;
    OmbristSystem::Instance()->PlayDamageNumberEffect(a_points, Position() + kAdditiveNumberOffset);
}

// Throws the character backwards, against its facing, and moves it to the layer for the dead. For
// the player it also ends the battle.
void Chara::Die() {
    RigidBody()->SetVelocity({IsLRReverse() ? kBlownSpeed : -kBlownSpeed, m_param->deadJumpForce, 0});
    m_state.ChangeState("Blown");
    GetNode()->SetLayer(Layers::Find(BattleLayers::kDead));
    // The old trail is released before its handle is overwritten, as it could not be reached
    // afterwards.
    ReleaseEffect(m_deadTrailParticle, false);
    m_deadTrailParticle = KVO_System::Particle()->PlayAttachNode("FX_smokeDeadLoop", GetNode(), true, false);
    for (const std::string_view trigger : kAttackTriggers) Animator()->ResetTrigger(trigger);

    if (!IsPlayerChara()) return;
    PlayReaction(Reaction::BeginLose);
    OmbristSystem::FinishBattle(this);
}

void Chara::Cure(float a_points) {
    // Has to be worked out before m_life changes, or the points would count twice. Life 90 of 100
    // healed by 47 leaves an excess of 37, which scores 30; an excess below 10 scores 0.
    const float excess = m_life + a_points - m_lifeMax;
    m_life = std::min(m_life + a_points, m_lifeMax);
    if (excess > 0) OmbristSystem::AddScore(static_cast<int>(excess) / kOverhealScoreStep * kOverhealScoreStep);
}

}  // namespace LQM::Object::Character
