/*
 * Picks a move by searching the game tree, each side's worth being the negative of the other's,
 * and taps that cell. Choose tries each of the bot's moves and leaves the replies to Worth, which
 * goes down to a fixed depth or to the end of the game.
 */
#include "drive/bots/OthelloBot.h"

#include <algorithm>

#include "tablegames/othello/KVO_Othello.h"
#include "tablegames/othello/KVO_Othello_StoneButton.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

using Rules = OthelloRules;
using Side = Rules::BoardType;

constexpr int kDepth = 3;
/// With this many free cells it reads the game to its end.
constexpr int kEndgame = 8;
constexpr int kCornerWorth = 12;
// One stone more at the end outweighs corners and free moves, and 64 stones make 64000, still
// within kUnbeatable.
constexpr int kFinalStoneWorth = 1000;
constexpr int kUnbeatable = 1000000;

std::vector<Rules::PutableStoneScore> MovesOf(const Rules::Board& a_board, Side a_side) {
    std::vector<Rules::PutableStoneScore> moves;
    Rules::CheckPutableBoard(a_board, a_side, moves);
    return moves;
}

int Strength(const Rules::Board& a_board, Side a_side) {
    const std::array corners{a_board.front().front(), a_board.front().back(), a_board.back().front(),
                             a_board.back().back()};
    return static_cast<int>(kCornerWorth * std::ranges::count(corners, a_side) + std::ssize(MovesOf(a_board, a_side)));
}

/// What the board is worth to the side that moves next.
int Worth(const Rules::Board& a_board, Side a_side, int a_depth, int a_atLeast, int a_atMost) {
    const Side other = Rules::Other(a_side);
    const auto moves = MovesOf(a_board, a_side);
    if (moves.empty()) {
        // A pass uses up no depth. Neither side able to move means that the game is over, and the
        // stones decide.
        if (!MovesOf(a_board, other).empty()) return -Worth(a_board, other, a_depth, -a_atMost, -a_atLeast);
        return kFinalStoneWorth * (Rules::Count(a_board, a_side) - Rules::Count(a_board, other));
    }
    if (a_depth == 0) return Strength(a_board, a_side) - Strength(a_board, other);
    for (const auto& move : moves) {
        const Rules::Board after = Rules::AfterMove(a_board, move.m_index, a_side);
        a_atLeast = std::max(a_atLeast, -Worth(after, other, a_depth - 1, -a_atMost, -a_atLeast));
        // The other side already has a choice elsewhere that is at least as good for it, so it
        // would not let this board come about.
        if (a_atLeast >= a_atMost) break;
    }
    return a_atLeast;
}

}  // namespace

void OthelloBot::Play() {
    if (m_hand.Advance() || !m_game.StoneButton(0)->UIButton()->buttonEnabled()) return;
    m_hand.Tap(*m_game.StoneButton(Choose())->GetNode());
}

int OthelloBot::Choose() const {
    const Rules::Board& board = m_game.LiveBoard();
    const Side side = m_game.PlayerStoneType();
    // With 8 cells free, the bot's own move leaves 7, so a depth of 8 cannot run out before the
    // game ends.
    const int depth = Rules::Count(board, Side::Empty) <= kEndgame ? kEndgame : kDepth;
    auto moves = MovesOf(board, side);
    for (auto& move : moves) {
        const Rules::Board after = Rules::AfterMove(board, move.m_index, side);
        // The full window gives each move its exact worth, so that moves can be compared. Even a
        // bot that aims to lose reckons with both sides playing to win from here.
        const int toHer = Worth(after, Rules::Other(side), depth, -kUnbeatable, kUnbeatable);
        move.m_priority = m_aim == Aim::Win ? -toHer : toHer;
    }
    return std::ranges::max(moves, {}, &Rules::PutableStoneScore::m_priority).m_index;
}
