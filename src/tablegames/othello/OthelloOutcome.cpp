/*
 * Decides whether a final stone count satisfies a stage's condition, and names the text that
 * describes it. Both functions switch over the same conditions, so a new one needs a case in each.
 */
#include "tablegames/othello/OthelloOutcome.h"

#include <cstdlib>

using enum KVO_Define_OthelloSuccessCondition;

std::string_view OthelloOutcome::TextKeyOf(KVO_Define_OthelloSuccessCondition a_condition) {
    // The numbers in the keys do not follow the order of the enum, so a key cannot be computed
    // from its value.
    switch (a_condition) {
        case WIN: return "TXT_UI_SUCCESS_CONDITION_TYPE_2";
        case WIN_OR_GREATER_STONE_NUM: return "TXT_UI_SUCCESS_CONDITION_TYPE_5";
        case WIN_PERFECT: return "TXT_UI_SUCCESS_CONDITION_TYPE_6";
        case LOSE: return "TXT_UI_SUCCESS_CONDITION_TYPE_4";
        case LOSE_AND_WITHIN_STONE_NUM: return "TXT_UI_SUCCESS_CONDITION_TYPE_7";
        case LOSE_PERFECT: return "TXT_UI_SUCCESS_CONDITION_TYPE_8";
        case WIN_OR_DRAW: return "TXT_UI_SUCCESS_CONDITION_TYPE_3";
        case LOSE_OR_DRAW: return "TXT_UI_SUCCESS_CONDITION_TYPE_9";
        case DRAW: return "TXT_UI_SUCCESS_CONDITION_TYPE_10";
    }
    return {};
}

bool OthelloOutcome::Meets(KVO_Define_OthelloSuccessCondition a_condition, int a_stoneNum) const {
    const bool isPerfect = m_playerStones == 0 || m_enemyStones == 0;
    // The stones of a drawn game do not count.
    const int stonesHeld = IsDraw() ? 0 : m_playerStones;
    switch (a_condition) {
        case WIN: return IsWin();
        case WIN_OR_GREATER_STONE_NUM: return IsWin() || stonesHeld >= a_stoneNum;
        case WIN_PERFECT: return IsWin() && isPerfect;
        // Both ask only that the player has not won, so a draw meets either.
        case LOSE:
        case LOSE_OR_DRAW: return !IsWin();
        // The limit applies to the gap between the sides, not to the player's own stones: 28 to 36
        // needs a_stoneNum to be at least 8.
        case LOSE_AND_WITHIN_STONE_NUM: return !IsWin() && std::abs(m_playerStones - m_enemyStones) <= a_stoneNum;
        case LOSE_PERFECT: return !IsWin() && isPerfect;
        case WIN_OR_DRAW: return IsWin() || IsDraw();
        case DRAW: return IsDraw();
    }
    return false;
}
