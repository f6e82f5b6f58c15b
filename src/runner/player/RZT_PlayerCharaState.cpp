/*
 * Fills the runner's state table from data and checks that it can be looked up by number. ReadData
 * reads the whole table, with Describe tying each text key to a member of a row, and then compares
 * the rows with the values of RunnerState. GetState indexes the list directly by a state's value,
 * so this check is what makes a lookup return the row of the state asked for.
 */
#include "runner/player/RZT_PlayerCharaState.h"

// Each key is the name the data uses for the member, so renaming a member does not rename its key,
// and changing a key means changing the data too. A row that nothing has filled keeps the
// initialisers of the header, such as a m_gravityRate of 1 and None for the states that follow.
void RZT_PlayerCharaState::Describe(Fields<RZT_PlayerCharaState>& a_fields) {
    using Row = RZT_PlayerCharaState;
    a_fields.Add("m_stateName", &Row::m_stateName);
    a_fields.Add("m_state", &Row::m_state);
    a_fields.Add("m_animName", &Row::m_animName);
    a_fields.Add("m_isGround", &Row::m_isGround);
    a_fields.Add("m_jumpCountBehaviour", &Row::m_jumpCountBehaviour);
    a_fields.Add("m_isNotReferenceJumpCount", &Row::m_isNotReferenceJumpCount);
    a_fields.Add("m_isInitHoverTime", &Row::m_isInitHoverTime);
    a_fields.Add("m_isMoveOn", &Row::m_isMoveOn);
    a_fields.Add("m_moveOnSpeedIndex", &Row::m_moveOnSpeedIndex);
    a_fields.Add("m_isJumpUp", &Row::m_isJumpUp);
    a_fields.Add("m_isDoubleJump", &Row::m_isDoubleJump);
    a_fields.Add("m_jumpUpSpeedIndex", &Row::m_jumpUpSpeedIndex);
    a_fields.Add("m_tapChange", &Row::m_tapChange);
    a_fields.Add("m_isTapChangeReverse", &Row::m_isTapChangeReverse);
    a_fields.Add("m_enableTapChangeTime", &Row::m_enableTapChangeTime);
    a_fields.Add("m_fallChange", &Row::m_fallChange);
    a_fields.Add("m_groundToFallTime", &Row::m_groundToFallTime);
    a_fields.Add("m_landedChange", &Row::m_landedChange);
    a_fields.Add("m_swayChange", &Row::m_swayChange);
    a_fields.Add("m_walledChange", &Row::m_walledChange);
    a_fields.Add("m_notWalledChange", &Row::m_notWalledChange);
    a_fields.Add("m_wallingChange", &Row::m_wallingChange);
    a_fields.Add("m_isWallingFall", &Row::m_isWallingFall);
    a_fields.Add("m_gravityRate", &Row::m_gravityRate);
    a_fields.Add("m_notWallingChange", &Row::m_notWallingChange);
    a_fields.Add("m_gripCliffChange", &Row::m_gripCliffChange);
    a_fields.Add("m_animationEndChange", &Row::m_animationEndChange);
    a_fields.Add("m_waitAnimationName", &Row::m_waitAnimationName);
    a_fields.Add("m_isAnimationEndDash", &Row::m_isAnimationEndDash);
    // Texts that name a sound or an effect are marked with that kind, here and at m_playSE and
    // m_playEffect below; animation names carry no mark.
    a_fields.Add("m_animationEndSE", &Row::m_animationEndSE).Names("cue");
    a_fields.Add("m_animationEndPlayEffect", &Row::m_animationEndPlayEffect).Names("effect");
    a_fields.Add("m_isAnimationEndEffectAttachBody", &Row::m_isAnimationEndEffectAttachBody);
    a_fields.Add("m_deadLandedChange", &Row::m_deadLandedChange);
    a_fields.Add("m_directLeftChange", &Row::m_directLeftChange);
    a_fields.Add("m_isFixedPosition", &Row::m_isFixedPosition);
    a_fields.Add("m_isDamage", &Row::m_isDamage);
    a_fields.Add("m_stopTime", &Row::m_stopTime);
    a_fields.Add("m_isAvoid", &Row::m_isAvoid);
    a_fields.Add("m_isAvoidCoolTime", &Row::m_isAvoidCoolTime);
    a_fields.Add("m_isDisableChangeDead", &Row::m_isDisableChangeDead);
    a_fields.Add("m_isClearChangeState", &Row::m_isClearChangeState);
    a_fields.Add("m_isForceVelocity", &Row::m_isForceVelocity);
    a_fields.Add("m_forceVelocity", &Row::m_forceVelocity);
    a_fields.Add("m_disableStateChangeTime", &Row::m_disableStateChangeTime);
    a_fields.Add("m_forceHover", &Row::m_forceHover);
    a_fields.Add("m_balloonCountBehaviour", &Row::m_balloonCountBehaviour);
    a_fields.Add("m_isDirectRight", &Row::m_isDirectRight);
    a_fields.Add("m_isDisableEnvironmentMoveRate", &Row::m_isDisableEnvironmentMoveRate);
    a_fields.Add("m_isMovePathLine", &Row::m_isMovePathLine);
    a_fields.Add("m_playSE", &Row::m_playSE).Names("cue");
    a_fields.Add("m_playEffect", &Row::m_playEffect).Names("effect");
    a_fields.Add("m_isPlayEffectAttachBody", &Row::m_isPlayEffectAttachBody);
    a_fields.Add("m_isReflect", &Row::m_isReflect);
    a_fields.Add("m_isDisableAvoid", &Row::m_isDisableAvoid);
    a_fields.Add("m_isDisableGroundAttribute", &Row::m_isDisableGroundAttribute);
    a_fields.Add("m_facial", &Row::m_facial);
    a_fields.Add("m_isFixedFacial", &Row::m_isFixedFacial);
    a_fields.Add("m_rollingChangeOverride", &Row::m_rollingChangeOverride);
    a_fields.Add("m_rollingLevel", &Row::m_rollingLevel);
    a_fields.Add("m_isShake", &Row::m_isShake);
}

void RZT_PlayerCharaStateList::ReadData(const DataNode& a_data, const LoadContext& a_context) {
    m_list = ReadAs<Table<RZT_PlayerCharaState>>(a_data, a_context).list;
    // Sway is the last value checked. A state added after it needs this bound moved, or its row
    // goes unchecked.
    for (int value = 0; value <= static_cast<int>(RunnerState::Sway); ++value) {
        // The size is tested first, so a table that is too short fails here instead of being read
        // past its end. With 5 rows, value 5 gives false; with the rows of values 3 and 4 swapped,
        // both of those give false.
        const bool isInPlace = value < std::ssize(m_list) && m_list[value].m_state == static_cast<RunnerState>(value);
        if (!isInPlace) a_data.Fail(fmt::format("row {} must be that of the state with this number", value));
    }
}
