/*
 * Checks the Othello rules and the opponent's choice of moves on bare boards, with no scene
 * running. Helpers turn rows of text into a board, list the legal moves and read back the
 * priorities that the opponent writes into that list; the tests compare these with fixed values.
 * Cells are numbered row by row, eight to a row, so cell 18 is column 2 of row 2, counted from
 * zero. The last test holds final stone counts against the success conditions.
 */
#include <map>
#include <set>

#include "framework/tables/BoardGameRows.h"
#include "support/GameTest.h"
#include "tablegames/othello/OthelloOpponent.h"
#include "tablegames/othello/OthelloOutcome.h"

using namespace testing;

namespace {

using Rules = OthelloRules;
using Moves = std::vector<Rules::PutableStoneScore>;
using enum Rules::BoardType;

/// Rows from the top, with `x` for black and `o` for white.
Rules::Board BoardOf(const std::vector<std::string>& a_rows) {
    Rules::Board board{};
    for (std::size_t y = 0; y < a_rows.size(); ++y) {
        for (std::size_t x = 0; x < a_rows[y].size(); ++x) {
            // Cells past the end of a short row, and rows left out, keep the board's initial
            // value, so a test spells out only the part it needs.
            if (a_rows[y][x] != '.') board[y][x] = a_rows[y][x] == 'x' ? Black : White;
        }
    }
    return board;
}

Moves MovesOf(const Rules::Board& a_board, Rules::BoardType a_side) {
    Moves moves;
    Rules::CheckPutableBoard(a_board, a_side, moves);
    return moves;
}

int CountLines(const Rules::Board& a_board, Rules::BoardType a_side, int a_depth) {
    const Moves moves = MovesOf(a_board, a_side);
    if (a_depth == 1) return static_cast<int>(moves.size());
    // A side without a move adds no lines, since a pass is not followed up.
    int lines = 0;
    for (const auto& move : moves) {
        lines += CountLines(Rules::AfterMove(a_board, move.m_index, a_side), Rules::Other(a_side), a_depth - 1);
    }
    return lines;
}

/// Black's priority for each legal cell.
std::map<int, int> Priorities(const KVO_List_OthelloParam& a_skill, const Rules::Board& a_board) {
    Moves moves = MovesOf(a_board, Black);
    OthelloOpponent(a_skill, a_board, Black).Choose(moves);
    std::map<int, int> priorities;
    for (const auto& move : moves) priorities[move.m_index] = move.m_priority;
    return priorities;
}

TEST(OthelloRules, TheOpeningHasTheKnownNumbersOfLines) {
    int depth = 0;
    for (const int lines : {4, 12, 56, 244, 1396, 8200, 55092})
        EXPECT_EQ(CountLines(Rules::StartBoard(), Black, ++depth), lines);
}

TEST(OthelloRules, AMoveTurnsClosedLinesOnlyAndDirectionByDirection) {
    const Rules::Board board = BoardOf({"x.o", ".oo", "xo.oox", "..o"});
    // Upwards, two white stones run into the edge, and downwards one ends at an empty cell, so
    // neither line turns. The lines up-left, left and right each end at a black stone, and the
    // result lists them in that order.
    EXPECT_THAT(Rules::StonesTurned(board, 18, Black),
                ElementsAre(FieldsAre(1, 1), FieldsAre(1, 2), FieldsAre(3, 2), FieldsAre(4, 2)));
    EXPECT_THAT(MovesOf(board, Black), Contains(FieldsAre(18, 9, _, _, _)));
    EXPECT_THAT(Rules::StonesTurned(BoardOf({"oox"}), 0, Black), IsEmpty());
    // Cell 8 begins row 1. Counting back by index would meet o at 7 and x at 6, a closed line only
    // if rows wrapped round.
    EXPECT_THAT(Rules::StonesTurned(BoardOf({"......xo"}), 8, Black), IsEmpty());
}

TEST(OthelloRules, TwoPassesOrAWipeOutEndTheGameEarly) {
    EXPECT_FALSE(Rules::IsFinished(Rules::StartBoard(), 1));
    EXPECT_TRUE(Rules::IsFinished(Rules::StartBoard(), 2));
    EXPECT_TRUE(Rules::IsFinished(BoardOf({"xxx"}), 0));
    EXPECT_TRUE(Rules::IsFinished(BoardOf({"ooo"}), 0));
}

TEST(OthelloOpponent, EachTermIsCutOnItsOwnAndADeadZoneEndsWithItsCorner) {
    const KVO_List_OthelloParam skill{
        .m_AIBoardLevel = 5, .m_AIBoardRate = 1.5f, .m_AIScoreRate = 0.5f, .m_AIDeadZoneRate = -7.9f};
    // Cut toward zero one by one, 4.5, 1.5 and -7.9 give 4 + 1 - 7 = -2; cutting their sum, -1.9,
    // would give -1.
    EXPECT_THAT(Priorities(skill, BoardOf({"..ox"})), ElementsAre(Pair(1, 4 + 1 - 7)));
    EXPECT_THAT(Priorities(skill, BoardOf({"o.ox"})), ElementsAre(Pair(1, 4 + 1)));
    EXPECT_THAT(Priorities(skill, BoardOf({".ox"})), ElementsAre(Pair(0, 148 + 1)));
}

TEST(OthelloOpponent, LookingAheadWeighsOpenCellsRepliesPassesAndWipeOuts) {
    const KVO_List_OthelloParam skill{.m_AIBoardRate = 10, .m_AIScoreRate = 1, .m_AIOpenRate = 2, .m_AIEnemyRead = 1};
    // Five free cells round the turned stone, and a reply that turns one.
    EXPECT_THAT(Priorities(skill, Rules::StartBoard()), Each(Pair(_, 13 - 2 * 5 - 13)));
    // The open cells include the one about to be filled: 2, 8, 9 and 10 touch the stone at cell 1.
    // White then has no reply, which brings 50 instead of a deduction.
    EXPECT_THAT(Priorities(skill, BoardOf({"xo", "", "", "o"})), ElementsAre(Pair(2, 13 - 2 * 4 + 50)));
    EXPECT_THAT(Priorities(skill, BoardOf({"xo"})), ElementsAre(Pair(2, 10050)));
}

TEST(OthelloOpponent, ATieFallsOnAnyButTheLastCell) {
    const KVO_List_OthelloParam indifferent{};
    Moves moves = MovesOf(Rules::StartBoard(), Black);
    std::set<int> chosen;
    for (int draw = 0; draw < 100; ++draw)
        chosen.insert(OthelloOpponent(indifferent, Rules::StartBoard(), Black).Choose(moves));
    // Cell 44 is legal too, but as the last in the list it is not drawn when all priorities are
    // equal.
    EXPECT_THAT(chosen, ElementsAre(19, 26, 37));
}

TEST(OthelloOutcome, EachConditionAcceptsItsOwnResults) {
    using enum KVO_Define_OthelloSuccessCondition;
    // The player's stones come first, then the opponent's, and the letters expected below follow
    // this order. A limit of 4 still accepts 30 to 34.
    const OthelloOutcome results[] = {{20, 0}, {40, 24}, {32, 32}, {30, 34}, {10, 54}, {0, 20}};
    const std::tuple<KVO_Define_OthelloSuccessCondition, int, std::string> cases[] = {
        {WIN, 0, "yy...."},
        {WIN_OR_GREATER_STONE_NUM, 30, "yy.y.."},
        {WIN_PERFECT, 0, "y....."},
        {LOSE, 0, "..yyyy"},
        {LOSE_AND_WITHIN_STONE_NUM, 4, "..yy.."},
        {LOSE_AND_WITHIN_STONE_NUM, 0, "..y..."},
        {LOSE_PERFECT, 0, ".....y"},
        {WIN_OR_DRAW, 0, "yyy..."},
        {LOSE_OR_DRAW, 0, "..yyyy"},
        {DRAW, 0, "..y..."},
        {static_cast<KVO_Define_OthelloSuccessCondition>(9), 0, "......"},
    };
    for (const auto& [condition, stoneNum, expected] : cases) {
        std::string met;
        for (const OthelloOutcome& result : results) met += result.Meets(condition, stoneNum) ? 'y' : '.';
        EXPECT_EQ(met, expected) << static_cast<int>(condition);
    }
}

}  // namespace
