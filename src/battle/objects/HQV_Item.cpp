/*
 * Cures a player's character on contact, plays her reaction with an optional sound and effect, and
 * then switches its own node off.
 */
#include "battle/objects/HQV_Item.h"

#include "battle/character/Chara.h"
#include "engine/physics/Collider3D.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"

namespace LQM::Object {

void HQV_Item::Describe(Fields<HQV_Item>& a_fields) {
    a_fields.Inherit<ObjectBase>();
    a_fields.Add("m_lifeTime", &HQV_Item::m_lifeTime);
    a_fields.Add("m_cureRate", &HQV_Item::m_cureRate);
    a_fields.Add("m_reaction", &HQV_Item::m_reaction);
    a_fields.Add("m_seName", &HQV_Item::m_seName).Names("cue");
    a_fields.Add("m_effectName", &HQV_Item::m_effectName).Names("effect");
}

void HQV_Item::OnContactStay(const Contact3D& a_contact) {
    auto* chara = a_contact.m_other.GetNode()->Get<Character::Chara>();
    // A contact with anything else leaves the item lying there.
    if (!chara || !chara->IsPlayerChara()) return;

    constexpr float kPercent = 100;
    // Worked out in floating point: a rate of 30 with a full life of 250 cures 30 * 250 / 100 =
    // 75.
    chara->Cure(static_cast<float>(m_cureRate) * chara->LifeMax() / kPercent);
    chara->PlayReaction(m_reaction);
    if (!m_seName.empty()) KVO_System::Sound()->PlaySE(m_seName);
    if (!m_effectName.empty()) KVO_System::Particle()->Play(m_effectName, chara->Position());
    // Nothing else here keeps a further contact from curing her again.
    GetNode()->SetActive(false);
}

}  // namespace LQM::Object
