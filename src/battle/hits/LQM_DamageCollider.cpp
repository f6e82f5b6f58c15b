/*
 * Turns overlaps into hits on characters. Play builds the damage record and clears the log,
 * OnOverlapBegin hands that record to each new victim and logs it, and OnUpdate switches the node
 * off when the time is up. Until the first Play there is no record, and overlaps are ignored.
 */
#include "battle/hits/LQM_DamageCollider.h"

#include <algorithm>

#include "battle/character/Chara.h"
#include "engine/physics/Collider3D.h"
#include "framework/particles/KVO_Particle.h"

namespace LQM {

void LQM_DamageCollider::AttackParam::Describe(Fields<AttackParam>& a_fields) {
    a_fields.Add("m_reactionType", &AttackParam::m_reactionType);
    a_fields.Add("m_cannotMoveTime", &AttackParam::m_cannotMoveTime);
    a_fields.Add("m_noDamageTime", &AttackParam::m_noDamageTime);
    a_fields.Add("m_knockBackForce", &AttackParam::m_knockBackForce);
    a_fields.Add("m_knockBackFriction", &AttackParam::m_knockBackFriction);
}

void LQM_DamageCollider::Describe(Fields<LQM_DamageCollider>& a_fields) {
    a_fields.Add("m_particle", &LQM_DamageCollider::m_particle);
    a_fields.Add("m_attakcParam", &LQM_DamageCollider::m_attakcParam);
    a_fields.Add("m_hitTransform", &LQM_DamageCollider::m_hitTransform);
    a_fields.Add("m_activateTime", &LQM_DamageCollider::m_activateTime);
}

void LQM_DamageCollider::Play(const Context& a_context) {
    // Each Play makes a new record instead of changing the old one, which earlier victims may
    // still hold.
    m_damageParam = std::make_shared<DamageParam>(DamageParam{a_context, m_attakcParam});
    // Logging the sender first is what spares it, and dropping the old entries lets former victims
    // be hit again.
    m_damageLog = {a_context.m_sender};
    m_restActivateTime = m_activateTime;
}

void LQM_DamageCollider::OnUpdate() {
    // An activation time of 0 ends here in every frame, so the node stays active.
    if (m_restActivateTime <= 0) return;
    m_restActivateTime -= Clock::Delta();
    if (m_restActivateTime <= 0) GetNode()->SetActive(false);
}

void LQM_DamageCollider::OnOverlapBegin(Collider3D& a_other) {
    auto* victim = a_other.GetNode()->Get<LQM::Object::Character::Chara>();
    const auto isVictim = [victim](const LQM::Object::ObjectBase* a_logged) { return a_logged == victim; };
    if (!m_damageParam || !victim || std::ranges::any_of(m_damageLog, isVictim)) return;

    // The volume's own hit node comes first, then the victim's body, and the victim's position if
    // it has no body.
    const Node* hitNode = m_hitTransform ? m_hitTransform.Ptr() : victim->Body();
    m_damageParam->m_context.m_hitPosition = hitNode ? hitNode->WorldPosition() : victim->Position();
    victim->OnDamage(m_damageParam);
    m_damageLog.emplace_back(victim);
}

}  // namespace LQM
