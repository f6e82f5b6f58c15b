/*
 * Answers questions about a board passed in and keeps no state of its own. FullLine finds finished
 * lines for CheckWinner, while CompletesLine looks one move ahead for FirstCompletingCell. All
 * scans run in index order, so ties go to the lowest line or cell.
 */
#include "tablegames/tictactoe/TicTacToeRules.h"

#include <algorithm>

namespace {

using Rules = TicTacToeRules;

Rules::Winner WinnerOf(Rules::PlayerType a_side) {
    return a_side == Rules::PlayerType::PLAYER ? Rules::Winner::PLAYER : Rules::Winner::ENEMY;
}

}  // namespace

int TicTacToeRules::FullLine(const Board& a_board, SignType a_sign) {
    for (int index = 0; index < kLineCount; ++index) {
        const Line& line = kLines[index];
        if (std::ranges::all_of(line, [&](int a_cell) { return a_board[a_cell] == a_sign; })) return index;
    }
    return kNoLine;
}

bool TicTacToeRules::CompletesLine(const Board& a_board, int a_cell, SignType a_sign) {
    // A taken cell can't complete anything, even if its line is already full.
    if (a_board[a_cell] != SignType::EMPTY) return false;
    return std::ranges::any_of(kLines, [&](const Line& a_line) {
        if (std::ranges::find(a_line, a_cell) == a_line.end()) return false;
        return std::ranges::all_of(a_line,
                                   [&](int a_other) { return a_other == a_cell || a_board[a_other] == a_sign; });
    });
}

int TicTacToeRules::FirstCompletingCell(const Board& a_board, SignType a_sign) {
    for (int cell = 0; cell < kCellCount; ++cell) {
        if (CompletesLine(a_board, cell, a_sign)) return cell;
    }
    return -1;
}

int TicTacToeRules::CountFilled(const Board& a_board) {
    return static_cast<int>(kCellCount - std::ranges::count(a_board, SignType::EMPTY));
}

// Returns true once the game is over, a draw included, and writes both outputs on every path.
bool TicTacToeRules::CheckWinner(const Board& a_board, SignType a_movedSign, PlayerType a_movedSide, Winner& a_winner,
                                 int& a_lineIndex) {
    for (const SignType sign : {SignType::MARU, SignType::BATSU}) {
        const int line = FullLine(a_board, sign);
        if (line == kNoLine) continue;
        // If ENEMY has just moved with BATSU and a MARU line is found, the winner is the other
        // side, PLAYER.
        a_winner = WinnerOf(sign == a_movedSign ? a_movedSide : Other(a_movedSide));
        a_lineIndex = line;
        return true;
    }
    a_lineIndex = kNoLine;
    // Reached only without a line, so a ninth move that completes one is a win and not a draw.
    a_winner = CountFilled(a_board) == kCellCount ? Winner::DRAW : Winner::NONE;
    return a_winner == Winner::DRAW;
}
