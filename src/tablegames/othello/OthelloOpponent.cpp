/*
 * Scores a list of legal moves for one side and picks among the highest. Choose passes each move
 * to Weigh, which adds up the cell's table weight, the stones turned and a corner adjustment;
 * LookAhead then corrects the sum by playing the move on a copy of the board and rating the
 * replies. The results are written into the caller's moves, while the board held here stays as it
 * was given.
 */
#include "tablegames/othello/OthelloOpponent.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Random.h"
#include "framework/tables/BoardGameRows.h"

namespace {

constexpr int kLevelCount = 6;
constexpr int kWipeOutPriority = 10000;
constexpr int kForcedPassBonus = 50;

/// What each cell is worth, by [level][y][x]. Level 4 is lopsided on purpose.
// clang-format off
constexpr int m_PriorityBoardTable[kLevelCount][OthelloRules::kSize][OthelloRules::kSize] = {
    {{1, 1, 1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1, 1, 1},
     {1, 1, 1, 1, 1, 1, 1, 1}},
    {{3, 1, 2, 2, 2, 2, 1, 3},
     {1, 1, 2, 2, 2, 2, 1, 1},
     {2, 2, 2, 2, 2, 2, 2, 2},
     {2, 2, 2, 2, 2, 2, 2, 2},
     {2, 2, 2, 2, 2, 2, 2, 2},
     {2, 2, 2, 2, 2, 2, 2, 2},
     {1, 1, 2, 2, 2, 2, 1, 1},
     {3, 1, 2, 2, 2, 2, 1, 3}},
    {{4, 1, 3, 2, 2, 3, 1, 4},
     {1, 1, 2, 2, 2, 2, 1, 1},
     {3, 2, 2, 2, 2, 2, 2, 3},
     {2, 2, 2, 2, 2, 2, 2, 2},
     {2, 2, 2, 2, 2, 2, 2, 2},
     {3, 2, 2, 2, 2, 2, 2, 3},
     {1, 1, 2, 2, 2, 2, 1, 1},
     {4, 1, 3, 2, 2, 3, 1, 4}},
    {{5, 1, 4, 3, 3, 4, 1, 5},
     {1, 1, 2, 2, 2, 2, 1, 1},
     {4, 2, 2, 2, 2, 2, 2, 4},
     {3, 2, 2, 2, 2, 2, 2, 3},
     {3, 2, 2, 2, 2, 2, 2, 3},
     {4, 2, 2, 2, 2, 2, 2, 4},
     {1, 1, 2, 2, 2, 2, 1, 1},
     {5, 1, 4, 3, 3, 4, 1, 5}},
    {{6, 1, 5, 4, 4, 5, 1, 6},
     {1, 1, 3, 2, 2, 3, 1, 1},
     {5, 3, 4, 3, 3, 4, 3, 5},
     {4, 2, 3, 2, 2, 3, 3, 4},
     {4, 3, 3, 2, 2, 3, 2, 4},
     {5, 3, 4, 3, 3, 4, 3, 5},
     {1, 1, 3, 2, 2, 3, 1, 1},
     {6, 1, 5, 4, 4, 5, 1, 6}},
    {{99,  3, 50, 30, 30, 50,  3, 99},
     { 3,  1,  5,  4,  4,  5,  1,  3},
     {50,  5, 10,  5,  5, 10,  5, 50},
     {30,  4,  5,  1,  1,  5,  4, 30},
     {30,  4,  5,  1,  1,  5,  4, 30},
     {50,  5, 10,  5,  5, 10,  5, 50},
     { 3,  1,  5,  4,  4,  5,  1,  3},
     {99,  3, 50, 30, 30, 50,  3, 99}},
};
// clang-format on

/// Every term is cut to a whole number on its own.
int Term(float a_rate, int a_amount) {
    return static_cast<int>(a_rate * static_cast<float>(a_amount));
}

}  // namespace

int OthelloOpponent::Choose(std::vector<PutableStoneScore>& a_moves) const {
    for (PutableStoneScore& move : a_moves) Weigh(move);
    // Needs at least one move, as the maximum of an empty range is undefined. It runs after the
    // loop above because the priorities are only final once LookAhead has had its say.
    const int highest = std::ranges::max(a_moves, {}, &PutableStoneScore::m_priority).m_priority;
    std::vector<int> best;
    for (const PutableStoneScore& move : a_moves) {
        if (move.m_priority == highest) best.push_back(move.m_index);
    }
    return best[engine::Random::Range(0, static_cast<int>(best.size()) - 1)];
}

void OthelloOpponent::Weigh(PutableStoneScore& a_move) const {
    // The rate is cut to a whole number before it is added, so a value between -1 and 1 has no
    // effect.
    const int deadZone = IsInDeadZone(a_move.m_index) ? static_cast<int>(m_skill.m_AIDeadZoneRate) : 0;
    a_move.m_priority = a_move.m_playerPriority = Worth(a_move) + deadZone;
    // Cleared even when no look-ahead follows, and LookAhead relies on it as the starting value of
    // its maximum.
    a_move.m_enemyPriority = 0;
    if (m_skill.m_AIEnemyRead == 1) LookAhead(a_move);
}

void OthelloOpponent::LookAhead(PutableStoneScore& a_move) const {
    // This comes before the wipe-out test, whose plain assignment then discards the penalty.
    a_move.m_priority -= Term(m_skill.m_AIOpenRate, CountOpenPoints(a_move.m_index));

    const Board after = AfterMove(m_board, a_move.m_index, m_side);
    // Replaces the sum instead of adding to it. A side without stones has no reply either, so the
    // forced-pass bonus follows and the move ends at 10000 + 50 = 10050, with nothing subtracted.
    if (Count(after, Other(m_side)) == 0) a_move.m_priority = kWipeOutPriority;

    std::vector<PutableStoneScore> replies;
    if (!CheckPutableBoard(after, Other(m_side), replies)) a_move.m_priority += kForcedPassBonus;
    // Replies are rated with the same skill values as her own moves, but without the dead zone or
    // a further look ahead. The maximum starts at 0, so replies of negative worth never raise the
    // priority.
    for (const PutableStoneScore& reply : replies)
        a_move.m_enemyPriority = std::max(a_move.m_enemyPriority, Worth(reply));
    a_move.m_priority -= a_move.m_enemyPriority;
}

int OthelloOpponent::Worth(const PutableStoneScore& a_move) const {
    // An out-of-range level falls back to the nearest table: -1 reads level 0, and 9 reads level
    // 5.
    const int level = std::clamp(m_skill.m_AIBoardLevel, 0, kLevelCount - 1);
    const int weight = m_PriorityBoardTable[level][a_move.m_index / kSize][a_move.m_index % kSize];
    // With both rates at 0.5, a weight of 5 and a score of 3 give 2 + 1 = 3, not the 4 that one
    // common cut would give.
    return Term(m_skill.m_AIBoardRate, weight) + Term(m_skill.m_AIScoreRate, a_move.m_stoneScore);
}

/// The three cells that touch a corner which is still free.
bool OthelloOpponent::IsInDeadZone(int a_index) const {
    const int x = a_index % kSize;
    const int y = a_index / kSize;
    const int cornerX = x < kSize / 2 ? 0 : kSize - 1;
    const int cornerY = y < kSize / 2 ? 0 : kSize - 1;
    // The larger of the two offsets, so diagonal neighbours count as 1. Cell 9 is x 1, y 1 and
    // lies in the zone of corner 0; cell 10 is at distance 2, and the corner itself at 0, so
    // neither does.
    const int distance = std::max(std::abs(x - cornerX), std::abs(y - cornerY));
    return distance == 1 && m_board[cornerY][cornerX] == BoardType::Empty;
}

/// The free cells round each stone that the move turns, its own cell among them.
int OthelloOpponent::CountOpenPoints(int a_index) const {
    // A free cell is counted once for each turned stone it touches. When Black opens on cell 19,
    // the one stone turned, at x 3, y 3, has five free neighbours, so the result is 5.
    int count = 0;
    for (const PutPosition& stone : StonesTurned(m_board, a_index, m_side)) {
        for (const auto& [dx, dy] : s_PutableBoardArray) count += CheckOpenPoint(stone.m_x + dx, stone.m_y + dy);
    }
    return count;
}

int OthelloOpponent::CheckOpenPoint(int a_x, int a_y) const {
    // The bounds test must stay first: neighbours of an edge stone can have coordinates of -1 or
    // 8.
    return IsOnBoard(a_x, a_y) && m_board[a_y][a_x] == BoardType::Empty ? 1 : 0;
}
