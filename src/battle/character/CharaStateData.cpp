/*
 * Pairs each name in the character state table with the member of CharaStateDataParam that holds
 * it. CharaState and Chara read these members to decide on entry effects, walking, falling and the
 * next state. No entry is marked as required, and every member has a default.
 */
#include "battle/character/CharaStateData.h"

namespace LQM::State {

void CharaStateDataParam::Describe(Fields<CharaStateDataParam>& a_fields) {
    using Row = CharaStateDataParam;
    a_fields.Add("m_animationName", &Row::m_animationName);
    a_fields.Add("m_endAnimationChangeState", &Row::m_endAnimationChangeState);
    a_fields.Add("m_ballTimeChangeState", &Row::m_ballTimeChangeState);
    a_fields.Add("m_ballTimeChangeStateTime", &Row::m_ballTimeChangeStateTime);
    a_fields.Add("m_waitTimeChangeState", &Row::m_waitTimeChangeState);
    // Counted from entry into the state, and ignored while m_isWaitTurn is set.
    a_fields.Add("m_waitTime", &Row::m_waitTime);
    a_fields.Add("m_isMove", &Row::m_isMove);
    // With 0.3, the walk control ignores the first 0.3 seconds of the state.
    a_fields.Add("m_enableMoveTime", &Row::m_enableMoveTime);
    a_fields.Add("m_moveChangeState", &Row::m_moveChangeState);
    a_fields.Add("m_isWaitTurn", &Row::m_isWaitTurn);
    a_fields.Add("m_isDisableTurn", &Row::m_isDisableTurn);
    a_fields.Add("m_isAutoMove", &Row::m_isAutoMove);
    a_fields.Add("m_isReadyAttack", &Row::m_isReadyAttack);
    a_fields.Add("m_isAttack", &Row::m_isAttack);
    a_fields.Add("m_isAerialArts", &Row::m_isAerialArts);
    a_fields.Add("m_isDisableHead", &Row::m_isDisableHead);
    a_fields.Add("m_isFall", &Row::m_isFall);
    a_fields.Add("m_isEnableJump", &Row::m_isEnableJump);
    a_fields.Add("m_isJumpUp", &Row::m_isJumpUp);
    a_fields.Add("m_isMoveSupport", &Row::m_isMoveSupport);
    // When empty, neither the descent nor the hover timer runs, so a hovering state needs a name
    // here.
    a_fields.Add("m_jumpDownChangeState", &Row::m_jumpDownChangeState);
    a_fields.Add("m_isEnableJumpStay", &Row::m_isEnableJumpStay);
    a_fields.Add("m_isDamage", &Row::m_isDamage);
    a_fields.Add("m_isEnableUseSpecial", &Row::m_isEnableUseSpecial);
    a_fields.Add("m_isInitKnockBack", &Row::m_isInitKnockBack);
    a_fields.Add("m_powerChargeType", &Row::m_powerChargeType);
    // Phases gained on entry; zero or less gives none, and the last phase is the limit.
    a_fields.Add("m_powerChargeUp", &Row::m_powerChargeUp);
    a_fields.Add("m_isEnableJustRecieveToss", &Row::m_isEnableJustRecieveToss);
    a_fields.Add("m_endDamageChangeState", &Row::m_endDamageChangeState);
    a_fields.Add("m_landedChangeState", &Row::m_landedChangeState);
    a_fields.Add("m_attachParticleName", &Row::m_attachParticleName);
    a_fields.Add("m_isReturnDefaultFacial", &Row::m_isReturnDefaultFacial);
    // Used only together with m_isReturnDefaultFacial.
    a_fields.Add("m_returnDefaultFacialTime", &Row::m_returnDefaultFacialTime);
    a_fields.Add("m_isDead", &Row::m_isDead);
    a_fields.Add("m_reactionSerif", &Row::m_reactionSerif);
}

}  // namespace LQM::State
