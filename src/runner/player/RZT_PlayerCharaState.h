#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"
#include "framework/tables/RunnerFacialRows.h"
#include "runner/player/RunnerState.h"

/// How a runner moves in one state, and which states follow from it.
struct RZT_PlayerCharaState {
    using State = RunnerState;
    /// The air jumps left after entry: as before, all, none, or one.
    enum class JumpCountBehaviour { None, Init, Zero, One };
    enum class BalloonCountBehaviour { None, ReleaseOne, ReleaseAll };

    static void Describe(Fields<RZT_PlayerCharaState>& a_fields);

    std::string m_stateName;
    State m_state = State::None;
    std::string m_animName;   // a trigger of the animator
    bool m_isGround = false;  // never moves up or down
    JumpCountBehaviour m_jumpCountBehaviour = JumpCountBehaviour::None;
    bool m_isNotReferenceJumpCount = false;  // the jump out of this state is free
    bool m_isInitHoverTime = false;
    bool m_isMoveOn = false;
    int m_moveOnSpeedIndex = 0;
    bool m_isJumpUp = false;
    bool m_isDoubleJump = false;  // uses up an air jump
    int m_jumpUpSpeedIndex = 0;
    State m_tapChange = State::None;
    bool m_isTapChangeReverse = false;
    float m_enableTapChangeTime = 0;
    State m_fallChange = State::None;
    float m_groundToFallTime = 0;  // how long it runs on thin air
    State m_landedChange = State::None;
    State m_swayChange = State::None;    // in place of m_landedChange, for a character that sways
    State m_walledChange = State::None;  // on touching a wall
    State m_notWalledChange = State::None;
    State m_wallingChange = State::None;  // beside a wall tall enough to slide down
    bool m_isWallingFall = false;
    float m_gravityRate = 1;  // scales the vertical speed in every step
    State m_notWallingChange = State::None;
    State m_gripCliffChange = State::None;
    State m_animationEndChange = State::None;
    std::string m_waitAnimationName;
    bool m_isAnimationEndDash = false;
    std::string m_animationEndSE;
    std::string m_animationEndPlayEffect;
    bool m_isAnimationEndEffectAttachBody = false;
    State m_deadLandedChange = State::None;
    State m_directLeftChange = State::None;
    bool m_isFixedPosition = false;  // not read
    bool m_isDamage = false;
    float m_stopTime = 0;            // hit-stop on entry
    bool m_isAvoid = false;          // ignores hits
    bool m_isAvoidCoolTime = false;  // a dodge that must recharge; without it the ball is sent back
    bool m_isDisableChangeDead = false;
    bool m_isClearChangeState = false;  // the success pose may take over
    bool m_isForceVelocity = false;
    Vec2 m_forceVelocity{0};
    float m_disableStateChangeTime = 0;
    bool m_forceHover = false;  // falls slowly, and is not cut short on release
    BalloonCountBehaviour m_balloonCountBehaviour = BalloonCountBehaviour::None;
    bool m_isDirectRight = false;
    bool m_isDisableEnvironmentMoveRate = false;
    bool m_isMovePathLine = false;  // not read
    std::string m_playSE;
    std::string m_playEffect;
    bool m_isPlayEffectAttachBody = false;
    bool m_isReflect = false;  // releases the shock wave
    bool m_isDisableAvoid = false;
    bool m_isDisableGroundAttribute = false;
    RZT_List_FacialParam::Type m_facial = RZT_List_FacialParam::Type::None;
    bool m_isFixedFacial = false;
    State m_rollingChangeOverride = State::None;  // entered instead by a character of m_rollingLevel
    int m_rollingLevel = 0;
    bool m_isShake = false;
};

/// The state table: one row for each state, in the order of their values.
struct RZT_PlayerCharaStateList {
    void ReadData(const DataNode& a_data, const LoadContext& a_context);

    const RZT_PlayerCharaState& GetState(RunnerState a_state) const { return m_list.at(static_cast<int>(a_state)); }

    std::vector<RZT_PlayerCharaState> m_list;
};
