#pragma once

#include "framework/tables/CardGameRows.h"

/// How fast the heroine plays Speed: reaction times drawn from her row's ranges, and fixed ones during a boost.
class SpeedPace {
public:
    enum class BoostMode { Off, On, Tired };

    SpeedPace() = default;
    explicit SpeedPace(const KVO_List_SpeedParam& a_row) : m_row(a_row), m_boostRestCount(a_row.m_boostFirstCount) {}

    /// The reactions of one row with the boost of another.
    static KVO_List_SpeedParam Mix(const KVO_List_SpeedParam& a_reactions, const KVO_List_SpeedParam& a_boost);

    bool IsUseBoostAI() const { return m_row.m_boostCount != 0; }
    BoostMode Mode() const { return m_boostMode; }
    bool IsBoosting() const { return m_boostMode == BoostMode::On; }
    /// Call before each of her plays. True when that begins a boost, or ends one and leaves her tired.
    bool CountPlay();
    /// Ends her tiredness, and starts counting towards the next boost.
    void Recover();

    /// Moves a second.
    float MoveRate() const;
    float CardRecognitionTime() const;
    float LeadRecognitionTime(bool a_isOwnPlay) const;
    float DrawCoolTime() const;

private:
    float Draw(float a_boosted, float a_min, float a_max) const;

    KVO_List_SpeedParam m_row;
    BoostMode m_boostMode = BoostMode::Off;
    /// Plays left before the mode changes.
    int m_boostRestCount = 0;
};
