#include "battle/hits/LQM_DamageCollider.h"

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
    m_damageParam = std::make_shared<DamageParam>(DamageParam{a_context, m_attakcParam});
    m_damageLog = {a_context.m_sender};
    m_restActivateTime = m_activateTime;
}

void LQM_DamageCollider::OnUpdate() {
    if (m_restActivateTime <= 0) return;
    m_restActivateTime -= Clock::Delta();
    if (m_restActivateTime <= 0) GetNode()->SetActive(false);
}

void LQM_DamageCollider::OnOverlapBegin(Collider3D&) {}

}  // namespace LQM
