/*
 * Finds the cell with the best expected result by playing the game out to its end: the player
 * takes the best cell, while the opponent's cells are weighted by the odds of its own skill model.
 * Worth and WorthAfter call each other, one for the choice and one for its outcome, until a line
 * or a full board stops them. The player is MARU throughout.
 */
#include "drive/bots/TicTacToeBot.h"

#include "framework/tables/BoardGameRows.h"
#include "tablegames/tictactoe/KVO_TicTacToe.h"
#include "tablegames/tictactoe/KVO_TicTacToe_SignButton.h"
#include "tablegames/tictactoe/TicTacToeOpponent.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

using Rules = TicTacToeRules;
using Sign = Rules::SignType;

/// What a drawn game is worth beside a game that goes the way the bot wants.
constexpr float kDrawWorth = 0.3f;

// Declared ahead because WorthAfter and Worth call each other.
float Worth(const Rules::Board& a_board, TicTacToeBot::Aim a_aim, Sign a_toMove, int a_playerCell,
            const KVO_List_TicTacToeParam& a_skill);

/// The worth of the board once a side has moved, or of the game that it ends.
float WorthAfter(const Rules::Board& a_board, TicTacToeBot::Aim a_aim, Sign a_moved, int a_playerCell,
                 const KVO_List_TicTacToeParam& a_skill) {
    // Lines are checked before the full board, since the last cell may also complete one. A bot
    // that wants to lose gets 1 when BATSU has the line and 0 when MARU has it.
    if (Rules::FullLine(a_board, a_moved) != Rules::kNoLine) {
        const bool isPlayerWin = a_moved == Sign::MARU;
        return isPlayerWin == (a_aim == TicTacToeBot::Aim::Win) ? 1.0f : 0.0f;
    }
    if (Rules::CountFilled(a_board) == Rules::kCellCount) return kDrawWorth;
    return Worth(a_board, a_aim, Rules::Other(a_moved), a_playerCell, a_skill);
}

float Worth(const Rules::Board& a_board, TicTacToeBot::Aim a_aim, Sign a_toMove, int a_playerCell,
            const KVO_List_TicTacToeParam& a_skill) {
    float worth = 0;
    if (a_toMove == Sign::MARU) {
        for (int cell = 0; cell < Rules::kCellCount; ++cell) {
            if (a_board[cell] != Sign::EMPTY) continue;
            Rules::Board after = a_board;
            after[cell] = Sign::MARU;
            // The cell just taken is handed on, because the opponent's odds depend on where the
            // player last moved.
            worth = std::max(worth, WorthAfter(after, a_aim, Sign::MARU, cell, a_skill));
        }
        return worth;
    }
    const auto odds = TicTacToeOpponent(a_skill, a_board, Sign::BATSU, a_playerCell).Odds();
    for (int cell = 0; cell < Rules::kCellCount; ++cell) {
        if (odds[cell] <= 0) continue;
        Rules::Board after = a_board;
        after[cell] = Sign::BATSU;
        // An opponent with even odds between a cell that gives 1 and one that gives a draw makes
        // the board worth 0.5 * 1 + 0.5 * 0.3 = 0.65.
        worth += odds[cell] * WorthAfter(after, a_aim, Sign::BATSU, a_playerCell, a_skill);
    }
    return worth;
}

}  // namespace

int TicTacToeBot::Choose(const Rules::Board& a_board, const KVO_List_TicTacToeParam& a_skill, Aim a_aim) {
    int best = -1;
    // Below the lowest worth of 0, so that a cell is chosen even when all lead to the wrong
    // result. Equal cells go to the first, and -1 comes back only from a full board.
    float bestWorth = -1;
    for (int cell = 0; cell < Rules::kCellCount; ++cell) {
        if (a_board[cell] != Sign::EMPTY) continue;
        Rules::Board after = a_board;
        after[cell] = Sign::MARU;
        const float worth = WorthAfter(after, a_aim, Sign::MARU, cell, a_skill);
        if (worth > bestWorth) {
            best = cell;
            bestWorth = worth;
        }
    }
    return best;
}

bool TicTacToeBot::IsPlayersGo() const {
    for (int cell = 0; cell < Rules::kCellCount; ++cell) {
        // One enabled button is enough to show that the game is taking the player's move.
        if (m_game.SignButton(cell)->UIButton()->buttonEnabled()) return true;
    }
    return false;
}

void TicTacToeBot::Play() {
    if (m_hand.Advance() || !IsPlayersGo()) return;
    const int cell = Choose(m_game.LiveBoard(), m_game.CurrentParam(), m_aim);
    if (cell >= 0) m_hand.Tap(*m_game.SignButton(cell)->GetNode());
}
