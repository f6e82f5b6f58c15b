/*
 * Turns the runner's touch into a slip, a small hit or a large one, as the damage type says.
 */
#include "runner/balls/RZT_Attack.h"

#include "engine/physics/Collider2D.h"
#include "runner/objects/Course.h"
#include "runner/player/RZT_PlayerChara.h"

void RZT_Attack::Describe(Fields<RZT_Attack>& a_fields) {
    a_fields.Add("m_damageType", &RZT_Attack::m_damageType);
}

void RZT_Attack::OnOverlapBegin(Collider2D& a_other) {
    auto* chara = course::OwnerOf<RZT_PlayerChara>(a_other);
    if (!chara) return;
    if (m_damageType == DamageType::Slip) {
        chara->Slip(chara->BodyTransform());
    } else if (m_damageType == DamageType::Small) {
        // Null stands where a ball would pass itself. The result is ignored, so the hazard stays
        // as it is.
        chara->DamageSmall(nullptr, chara->GetDefaultDamagePosition());
    } else {
        chara->DamageLarge(nullptr, chara->GetDefaultDamagePosition());
    }
}
