#pragma once

#include <string>

#include "battle/state/LQM_State.h"
#include "battle/tables/BattleDefines.h"

namespace LQM::State {

enum class PowerChargeType { Disable, Always, Keep, EnableIdle };

/// What a character may do in one state, what entering it does, and what follows it.
struct CharaStateDataParam {
    static void Describe(Fields<CharaStateDataParam>& a_fields);

    std::string m_animationName;  ///< The animator trigger fired on entry.
    std::string m_endAnimationChangeState;
    std::string m_ballTimeChangeState;
    float m_ballTimeChangeStateTime = 0;
    std::string m_waitTimeChangeState;
    float m_waitTime = 0;
    bool m_isMove = false;  ///< Walking is allowed.
    float m_enableMoveTime = 0;
    std::string m_moveChangeState;
    bool m_isWaitTurn = false;  ///< Suspends the wait-time change.
    bool m_isDisableTurn = false;
    bool m_isAutoMove = false;
    bool m_isReadyAttack = false;
    bool m_isAttack = false;  ///< Moves by root motion and keeps the technique.
    bool m_isAerialArts = false;
    bool m_isDisableHead = false;
    bool m_isFall = false;        ///< Gravity applies, landing is detected and moves are refused.
    bool m_isEnableJump = false;  ///< A standing state: it is kept on the ground.
    bool m_isJumpUp = false;
    bool m_isMoveSupport = false;
    std::string m_jumpDownChangeState;
    bool m_isEnableJumpStay = false;
    bool m_isDamage = false;  ///< Ends when the last hit's stun is over.
    bool m_isEnableUseSpecial = false;
    bool m_isInitKnockBack = false;  ///< Entry stops the character dead.
    PowerChargeType m_powerChargeType = PowerChargeType::Disable;
    int m_powerChargeUp = 0;
    bool m_isEnableJustRecieveToss = false;
    std::string m_endDamageChangeState;
    std::string m_landedChangeState;
    std::string m_attachParticleName;
    bool m_isReturnDefaultFacial = false;
    float m_returnDefaultFacialTime = 0;
    bool m_isDead = false;  ///< An enemy that enters it is scored and returns to the pool.
    LMQ_List_ReactionSerifTypeDefine m_reactionSerif = LMQ_List_ReactionSerifTypeDefine::None;
};

using CharaStateDataNode = LQM_StateDataNode<CharaStateDataParam>;
using CharaStateData = LQM_StateData<CharaStateDataNode>;

}  // namespace LQM::State
