/*
 * Turns one row of settings into the heroine's pace: each timing is a random value in its range,
 * or a fixed one while she boosts. CountPlay counts her plays down to move the mode from Off to On
 * to Tired, and Recover leads back to Off. The timing getters all go through Draw, so a change of
 * mode affects the next value asked for.
 */
#include "tablegames/speed/SpeedPace.h"

#include "engine/core/Random.h"

KVO_List_SpeedParam SpeedPace::Mix(const KVO_List_SpeedParam& a_reactions, const KVO_List_SpeedParam& a_boost) {
    // Starting from the boost row keeps its counts and boosted values; only the ranges below come
    // from the other row.
    KVO_List_SpeedParam row = a_boost;
    row.m_stageNum = -1;
    row.m_AIActionSpeedMinRate = a_reactions.m_AIActionSpeedMinRate;
    row.m_AIActionSpeedMaxRate = a_reactions.m_AIActionSpeedMaxRate;
    row.m_AICardRecognitionMinTime = a_reactions.m_AICardRecognitionMinTime;
    row.m_AICardRecognitionMaxTime = a_reactions.m_AICardRecognitionMaxTime;
    row.m_AILeadRecognitionSelfMinTime = a_reactions.m_AILeadRecognitionSelfMinTime;
    row.m_AILeadRecognitionSelfMaxTime = a_reactions.m_AILeadRecognitionSelfMaxTime;
    row.m_AILeadRecognitionPlayerMinTime = a_reactions.m_AILeadRecognitionPlayerMinTime;
    row.m_AILeadRecognitionPlayerMaxTime = a_reactions.m_AILeadRecognitionPlayerMaxTime;
    row.m_AIDrawCoolMinTime = a_reactions.m_AIDrawCoolMinTime;
    row.m_AIDrawCoolMaxTime = a_reactions.m_AIDrawCoolMaxTime;
    return row;
}

// With a first count of 3 and a boost count of 2, the third call begins the boost, the fourth
// keeps it and the fifth ends it. Recover must come before the next call, since a call while tired
// reports a change again.
bool SpeedPace::CountPlay() {
    if (!IsUseBoostAI() || --m_boostRestCount > 0) return false;
    if (m_boostMode == BoostMode::Off) {
        m_boostMode = BoostMode::On;
        m_boostRestCount = m_row.m_boostCount;
    } else {
        m_boostMode = BoostMode::Tired;
    }
    return true;
}

void SpeedPace::Recover() {
    m_boostMode = BoostMode::Off;
    m_boostRestCount = m_row.m_boostWaitCount;
}

float SpeedPace::MoveRate() const {
    return Draw(m_row.m_AIActionSpeedBoostRate, m_row.m_AIActionSpeedMinRate, m_row.m_AIActionSpeedMaxRate);
}

float SpeedPace::CardRecognitionTime() const {
    return Draw(m_row.m_AICardRecognitionBoostTime, m_row.m_AICardRecognitionMinTime, m_row.m_AICardRecognitionMaxTime);
}

float SpeedPace::LeadRecognitionTime(bool a_isOwnPlay) const {
    if (a_isOwnPlay) {
        return Draw(m_row.m_AILeadRecognitionSelfBoostTime, m_row.m_AILeadRecognitionSelfMinTime,
                    m_row.m_AILeadRecognitionSelfMaxTime);
    }
    return Draw(m_row.m_AILeadRecognitionPlayerBoostTime, m_row.m_AILeadRecognitionPlayerMinTime,
                m_row.m_AILeadRecognitionPlayerMaxTime);
}

float SpeedPace::DrawCoolTime() const {
    return Draw(m_row.m_AIDrawCoolBoostTime, m_row.m_AIDrawCoolMinTime, m_row.m_AIDrawCoolMaxTime);
}

float SpeedPace::Draw(float a_boosted, float a_min, float a_max) const {
    // A range of 1 to 3 with a random value of 0.25 gives 1.5.
    return IsBoosting() ? a_boosted : a_min + (a_max - a_min) * engine::Random::Value();
}
