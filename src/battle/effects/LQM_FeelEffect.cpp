/*
 * Passes an emotion type to an animator below its node; Play does nothing when OnCreate found
 * none, and Stop is Play with the type Stop.
 */
#include "battle/effects/LQM_FeelEffect.h"

#include "battle/tables/BattleDefines.h"
#include "engine/animation/Animator.h"

namespace LQM {

void LQM_FeelEffect::OnCreate() {
    m_animator = GetNode()->GetBelow<Animator>();
}

void LQM_FeelEffect::Play(int a_type) {
    if (!m_animator) return;
    m_animator->SetTrigger("Active");
    m_animator->SetInt("Type", a_type);
}

void LQM_FeelEffect::Stop() {
    Play(static_cast<int>(LMQ_List_FeelDefine::Stop));
}

}  // namespace LQM
