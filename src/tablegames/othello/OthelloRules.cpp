/*
 * Computes Othello positions without keeping any state: each function works from the board it is
 * handed. CheckReverse follows a single direction, and both the search for legal moves and the
 * turning of stones are built on it, so they agree on what a move captures.
 */
#include "tablegames/othello/OthelloRules.h"

#include <algorithm>

namespace {

using enum OthelloRules::BoardType;

// Cell numbers of a board eight wide; they have to change along with kSize.
constexpr std::array kCorners{0, 7, 56, 63};

}  // namespace

OthelloRules::Board OthelloRules::StartBoard() {
    // Value initialisation fills the board with Empty, which must therefore remain the enumerator
    // with value 0.
    Board board{};
    board[3][3] = board[4][4] = White;
    board[3][4] = board[4][3] = Black;
    return board;
}

bool OthelloRules::IsCorner(int a_index) {
    return std::ranges::find(kCorners, a_index) != kCorners.end();
}

bool OthelloRules::HoldsCorner(const Board& a_board, BoardType a_side) {
    return std::ranges::any_of(kCorners,
                               [&](int a_index) { return a_board[a_index / kSize][a_index % kSize] == a_side; });
}

int OthelloRules::Count(const Board& a_board, BoardType a_type) {
    int count = 0;
    for (const auto& row : a_board) count += static_cast<int>(std::ranges::count(row, a_type));
    return count;
}

void OthelloRules::CalcScore(const Board& a_board, int& a_black, int& a_white) {
    a_black = Count(a_board, Black);
    a_white = Count(a_board, White);
}

int OthelloRules::CheckReverse(const Board& a_board, int a_index, BoardType a_side, int a_dx, int a_dy,
                               std::vector<PutPosition>* a_list) {
    const int fromX = a_index % kSize;
    const int fromY = a_index / kSize;
    int count = 0;
    int x = fromX + a_dx;
    int y = fromY + a_dy;
    // Passes over the opponent's stones. The run only counts if it then meets a stone of a_side;
    // ending at the edge or on a free cell gives 0.
    for (; IsOnBoard(x, y) && a_board[y][x] == Other(a_side); x += a_dx, y += a_dy) ++count;
    if (!IsOnBoard(x, y) || a_board[y][x] != a_side) return 0;

    // Starts only once the run is known to be closed, so a failed direction appends nothing.
    // Stones are listed from the nearest outwards.
    for (int step = 1; a_list && step <= count; ++step) a_list->push_back({fromX + step * a_dx, fromY + step * a_dy});
    return count;
}

std::vector<OthelloRules::PutPosition> OthelloRules::StonesTurned(const Board& a_board, int a_index, BoardType a_side) {
    std::vector<PutPosition> stones;
    // CheckReverse never looks at the starting cell, so a taken one has to be ruled out here.
    if (a_board[a_index / kSize][a_index % kSize] != Empty) return stones;
    for (const auto& [dx, dy] : s_PutableBoardArray) CheckReverse(a_board, a_index, a_side, dx, dy, &stones);
    return stones;
}

bool OthelloRules::CheckPutableBoard(const Board& a_board, BoardType a_side, std::vector<PutableStoneScore>& a_list) {
    a_list.clear();
    for (int index = 0; index < kCellCount; ++index) {
        if (a_board[index / kSize][index % kSize] != Empty) continue;
        int turned = 0;
        for (const auto& [dx, dy] : s_PutableBoardArray) turned += CheckReverse(a_board, index, a_side, dx, dy);
        // The opening move turns one stone and scores 3: the count goes from 2 against 2 to 4
        // against 1.
        if (turned > 0) a_list.push_back({.m_index = index, .m_stoneScore = 2 * turned + 1});
    }
    return !a_list.empty();
}

OthelloRules::Board OthelloRules::AfterMove(Board a_board, int a_index, BoardType a_side) {
    // StonesTurned returns its full list before the first stone changes, so the writes cannot
    // disturb the search. The played stone goes down last, since on a taken cell the search finds
    // nothing.
    for (const PutPosition& stone : StonesTurned(a_board, a_index, a_side)) a_board[stone.m_y][stone.m_x] = a_side;
    a_board[a_index / kSize][a_index % kSize] = a_side;
    return a_board;
}

bool OthelloRules::IsFinished(const Board& a_board, int a_passesInARow) {
    // One pass leaves the game running; the second in a row ends it.
    return a_passesInARow > 1 || Count(a_board, Black) == 0 || Count(a_board, White) == 0 || Count(a_board, Empty) == 0;
}
