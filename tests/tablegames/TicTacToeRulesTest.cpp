#include <map>
#include <numeric>
#include <set>

#include "drive/bots/TicTacToeBot.h"
#include "engine/core/Random.h"
#include "framework/tables/BoardGameRows.h"
#include "support/GameTest.h"
#include "tablegames/tictactoe/KVO_TicTacToe.h"
#include "tablegames/tictactoe/TicTacToeOpponent.h"

using namespace testing;

namespace {

using Rules = TicTacToeRules;
using enum Rules::SignType;
using Winner = Rules::Winner;

/// Rows from the top, with `o` for the player's nought and `x` for her cross.
Rules::Board BoardOf(std::string_view a_cells) {
    Rules::Board board{};
    for (std::size_t cell = 0; cell < a_cells.size(); ++cell) {
        if (a_cells[cell] != '.') board[cell] = a_cells[cell] == 'o' ? MARU : BATSU;
    }
    return board;
}

KVO_List_TicTacToeParam Skill(float a_optimalRate, float a_reachMissRate) {
    return {.m_optimalRate = a_optimalRate, .m_reachMissRate = a_reachMissRate};
}

/// Every cell that she chooses over many draws.
std::set<int> Choices(const KVO_List_TicTacToeParam& a_skill, std::string_view a_board, int a_playerCell = 0) {
    std::set<int> cells;
    for (int seed = 0; seed < 300; ++seed) {
        Random::Seed(seed);
        cells.insert(TicTacToeOpponent(a_skill, BoardOf(a_board), BATSU, a_playerCell).Choose());
    }
    return cells;
}

TEST(TicTacToeRules, TheBoardCheckFindsNoughtsFirstAndCountsAFullBoardAsADrawOnlyWithoutALine) {
    const std::tuple<std::string_view, Rules::SignType, Winner, int> cases[] = {
        {".........", MARU, Winner::NONE, -1},
        {"ooo.xx...", MARU, Winner::PLAYER, 0},
        {"x.o.xoo.x", BATSU, Winner::ENEMY, 6},
        {"..x.xox.o", BATSU, Winner::ENEMY, 7},
        // Two lines at once (only set by hand): the noughts' is found first, whoever has moved.
        {"xxxooo...", BATSU, Winner::PLAYER, 1},
        // The ninth sign completes a line: a win, not a draw.
        {"oxoxoxxoo", MARU, Winner::PLAYER, 6},
        {"oxoxxoxox", BATSU, Winner::DRAW, -1},
    };
    for (const auto& [cells, moved, expected, expectedLine] : cases) {
        Winner winner = Winner::NONE;
        int line = 0;
        const bool isOver = Rules::CheckWinner(
            BoardOf(cells), moved, moved == MARU ? Rules::PlayerType::PLAYER : Rules::PlayerType::ENEMY, winner, line);
        EXPECT_EQ(winner, expected) << cells;
        EXPECT_EQ(line, expectedLine) << cells;
        EXPECT_EQ(isOver, expected != Winner::NONE) << cells;
    }
}

TEST(TicTacToeOpponent, SheWinsFirstThenBlocksUnlessSheOverlooksIt) {
    // Her two winning cells (2 and 6) and the player's threat at 5: the lower win, always.
    EXPECT_THAT(Choices(Skill(1, 0), "xx.oo.x.o"), ElementsAre(2));
    // Two threats of the player, at 2 and 6: the lower one, unless she overlooks them.
    EXPECT_THAT(Choices(Skill(1, 0), "oo.xo.x.."), ElementsAre(2));
    EXPECT_THAT(Choices(Skill(1, 0), "oox.x...."), ElementsAre(6));
    // Overlooking it, she picks among the free cells, of which the last is never picked.
    EXPECT_THAT(Choices(Skill(1, 1), "oo..x...."), ElementsAre(2, 3, 5, 6, 7));
    // Half the time she sees it.
    const std::set<int> sometimes = Choices(Skill(1, 0.5f), "oo..x....");
    EXPECT_THAT(sometimes, Contains(2));
    EXPECT_GT(sometimes.size(), 1U);
    // Two free cells and nothing at stake: the lower one.
    EXPECT_THAT(Choices(Skill(0, 0), "ooxxxoo.."), ElementsAre(7));
}

TEST(TicTacToeOpponent, HerOpeningBookNeverReachesTheLastEntryOfAList) {
    const std::tuple<float, std::string_view, int, std::vector<int>> cases[] = {
        {1, "....o....", 4, {0, 2, 6}},
        {1, "o........", 0, {4}},
        {1, ".....o...", 5, {0, 2, 4, 6}},
        {1, ".........", 0, {4}},
        {0, "....o....", 4, {1, 3, 5}},
        {0, "..o......", 2, {0, 1, 3, 5, 6, 7}},
        {0, ".o.......", 1, {3, 5}},
        {0, ".........", 0, {0, 1, 2, 3, 5, 6, 7}},
        // From her third move on (or her second when she opened) the book is closed.
        {1, "x...o....", 4, {1, 2, 3, 5, 6, 7}},
    };
    for (const auto& [rate, board, playerCell, expected] : cases) {
        const std::set<int> choices = Choices(Skill(rate, 0), board, playerCell);
        EXPECT_EQ(std::vector(choices.begin(), choices.end()), expected) << board << " at " << rate;
    }
}

TEST(TicTacToeOpponent, HerOddsAreTheShareOfEachCellInHerChoices) {
    constexpr int kDraws = 6000;
    const std::pair<std::string_view, int> boards[] = {
        {".........", 0}, {"..o......", 2}, {"oo..x....", 1}, {"ox..o....", 4}};
    const KVO_List_TicTacToeParam skill = Skill(0.6f, 0.3f);
    for (const auto& [cells, playerCell] : boards) {
        const TicTacToeOpponent heroine(skill, BoardOf(cells), BATSU, playerCell);
        std::map<int, int> counts;
        for (int seed = 0; seed < kDraws; ++seed) {
            Random::Seed(seed);
            ++counts[heroine.Choose()];
        }
        const auto odds = heroine.Odds();
        EXPECT_NEAR(std::accumulate(odds.begin(), odds.end(), 0.0f), 1.0f, 1e-5f) << cells;
        for (int cell = 0; cell < Rules::kCellCount; ++cell) {
            EXPECT_NEAR(static_cast<float>(counts[cell]) / kDraws, odds[cell], 0.025f) << cells << " cell " << cell;
        }
    }
}

TEST(TicTacToeOpponent, SeededGamesEndWithinNineLegalMovesWhoeverOpens) {
    constexpr int kGames = 3000;
    const KVO_List_TicTacToeParam skills[] = {Skill(0.2f, 0.6f), Skill(0.6f, 0.3f), Skill(0.95f, 0.05f)};
    std::map<Winner, int> results;
    for (int seed = 0; seed < kGames; ++seed) {
        Random::Seed(seed);
        const KVO_List_TicTacToeParam& skill = skills[seed % 3];
        Rules::Board board{};
        Rules::SignType side = seed % 2 == 0 ? MARU : BATSU;
        int lastCell = 0;
        Winner winner = Winner::NONE;
        int line = 0;
        int moves = 0;
        do {
            // The player's side is played by a random hand, or by her own habits.
            const int cell = side == MARU && seed % 4 < 2 ? Random::Range(0, Rules::kCellCount)
                                                          : TicTacToeOpponent(skill, board, side, lastCell).Choose();
            if (side == MARU && board[cell] != EMPTY) continue;
            ASSERT_EQ(board[cell], EMPTY) << seed;
            board[cell] = side;
            lastCell = cell;
            ++moves;
            ASSERT_LE(moves, Rules::kCellCount) << seed;
            if (Rules::CheckWinner(board, side, side == MARU ? Rules::PlayerType::PLAYER : Rules::PlayerType::ENEMY,
                                   winner, line))
                break;
            side = Rules::Other(side);
        } while (true);
        EXPECT_EQ(Rules::CountFilled(board), moves);
        ++results[winner];
    }
    EXPECT_THAT(results, Each(Pair(_, Gt(kGames / 20))));
}

TEST(TicTacToeOpponent, TheBotThatKnowsHerHabitsWinsMoreOftenTheLessCarefulSheIs) {
    // The bot knows her habits: against the hard row it still finds wins, and the easy row loses often.
    const auto winShare = [](const KVO_List_TicTacToeParam& a_skill) {
        constexpr int kGames = 200;
        int wins = 0;
        for (int seed = 0; seed < kGames; ++seed) {
            Random::Seed(seed);
            Rules::Board board{};
            int playerCell = 0;
            for (Rules::SignType side = MARU; Rules::CountFilled(board) < Rules::kCellCount;
                 side = Rules::Other(side)) {
                const int cell = side == MARU ? TicTacToeBot::Choose(board, a_skill, TicTacToeBot::Aim::Win)
                                              : TicTacToeOpponent(a_skill, board, BATSU, playerCell).Choose();
                board[cell] = side;
                if (side == MARU) playerCell = cell;
                if (Rules::FullLine(board, side) != Rules::kNoLine) {
                    EXPECT_EQ(side, MARU) << "she beat the bot, seed " << seed;
                    wins += side == MARU;
                    break;
                }
            }
        }
        return static_cast<float>(wins) / kGames;
    };
    const float easy = winShare(Skill(0.2f, 0.6f));
    const float hard = winShare(Skill(0.95f, 0.05f));
    EXPECT_GT(easy, 0.6f);
    EXPECT_GT(hard, 0.1f);
    EXPECT_LT(hard, easy);
}

TEST(TicTacToeMissions, AWinCountsItsLineItsTurnAndAFreeCentre) {
    using enum KVO_Define_MissionType;
    EXPECT_THAT(KVO_TicTacToe::MissionsOfWin(BoardOf("x.o.o.ox."), 7, 1),
                ElementsAre(TicTacToe_WinCount, TicTacToe_WinCount_Naname));
    EXPECT_THAT(KVO_TicTacToe::MissionsOfWin(BoardOf("ooo.x.x.."), 0, 0),
                ElementsAre(TicTacToe_WinCount, TicTacToe_WinCount_Second, TicTacToe_WinCount_Yoko,
                            TicTacToe_WinCount_NotCenter));
    EXPECT_THAT(KVO_TicTacToe::MissionsOfWin(BoardOf("..o.xoxxo"), 5, 1),
                ElementsAre(TicTacToe_WinCount, TicTacToe_WinCount_Tate, TicTacToe_WinCount_NotCenter));
}

}  // namespace
