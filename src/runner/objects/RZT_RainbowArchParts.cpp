/*
 * Offers the runner a bounce for as long as it overlaps this segment, with a pause after each one
 * that the runner accepts. Each segment keeps its own pause.
 */
#include "runner/objects/RZT_RainbowArchParts.h"

#include "engine/physics/Collider2D.h"
#include "runner/objects/Course.h"
#include "runner/objects/RZT_GroundAttribute.h"
#include "runner/player/RZT_PlayerChara.h"

void RZT_RainbowArchParts::Describe(Fields<RZT_RainbowArchParts>& a_fields) {
    a_fields.Add("m_attr", &RZT_RainbowArchParts::m_attr).Required();
    a_fields.Add("m_coolTime", &RZT_RainbowArchParts::m_coolTime);
}

RZT_GroundAttribute* RZT_RainbowArchParts::Attr() const {
    return m_attr;
}

void RZT_RainbowArchParts::OnOverlapStay(Collider2D& a_other) {
    auto* chara = course::OwnerOf<RZT_PlayerChara>(a_other);
    if (!chara || Clock::SceneTime() < m_nextEnableTime) return;
    // A refusal starts no pause, so the next overlap step asks again. With m_coolTime 0.2, a
    // bounce at 10.0 blocks this segment until 10.2.
    if (chara->OnTriggerStayRainbowArch(this)) m_nextEnableTime = Clock::SceneTime() + m_coolTime;
}
