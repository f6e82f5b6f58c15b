#pragma once

#include <string_view>

enum class KVO_Define_OthelloSuccessCondition {
    WIN,
    WIN_OR_GREATER_STONE_NUM,
    WIN_PERFECT,
    LOSE,
    LOSE_AND_WITHIN_STONE_NUM,
    LOSE_PERFECT,
    WIN_OR_DRAW,
    LOSE_OR_DRAW,
    DRAW,
};

/// The stones of both sides at the end of a game, and whether that is what the stage asked for.
struct OthelloOutcome {
    /// The text that states a condition; empty for an unknown one.
    static std::string_view TextKeyOf(KVO_Define_OthelloSuccessCondition a_condition);

    bool IsWin() const { return m_playerStones > m_enemyStones; }
    bool IsDraw() const { return m_playerStones == m_enemyStones; }
    bool Meets(KVO_Define_OthelloSuccessCondition a_condition, int a_stoneNum) const;

    int m_playerStones = 0;
    int m_enemyStones = 0;
};
