/*
 * Lets a bot play the hard tic-tac-toe scene, then times the opponent's choices in games she plays
 * against herself on a bare board. Those games use the skill row of the game in the scene, so they
 * come after it is entered.
 */
#include "drive/Driver.h"
#include "drive/bench/Bench.h"
#include "drive/bots/TicTacToeBot.h"
#include "engine/core/Random.h"
#include "framework/tables/BoardGameRows.h"
#include "tablegames/tictactoe/KVO_TicTacToe.h"
#include "tablegames/tictactoe/TicTacToeOpponent.h"

namespace {

/// Every turn of some games that she plays against herself, opening in turn.
void MeasureTicTacToeThink(Bench& a_bench, const KVO_List_TicTacToeParam& a_skill) {
    using Rules = TicTacToeRules;
    constexpr int kGames = 200;
    std::vector<double> turns;
    for (int game = 0; game < kGames; ++game) {
        Rules::Board board{};
        int lastCell = 0;
        // Only the side that has just moved can have completed a line, so the test looks at the
        // other side than the one to move. A negative result means no line; a full board ends a
        // draw.
        for (auto side = game % 2 == 0 ? Rules::SignType::MARU : Rules::SignType::BATSU;
             Rules::CountFilled(board) < Rules::kCellCount && Rules::FullLine(board, Rules::Other(side)) < 0;
             side = Rules::Other(side)) {
            int cell = 0;
            // Building the opponent is part of the timed turn; the choice leaves the lambda
            // through the captured cell.
            turns.push_back(Bench::Time([&] { cell = TicTacToeOpponent(a_skill, board, side, lastCell).Choose(); }));
            board[cell] = side;
            lastCell = cell;
        }
    }
    a_bench.Report("TicTacToe", "her turn, p99", Bench::Percentile(turns, 0.99), "ms", Bench::Target::AtMost(2));
}

}  // namespace

void BenchTicTacToe(Bench& a_bench) {
    Driver driver({});
    a_bench.Enter(driver, "TicTacToeHard");
    driver.TapWhenReady("Yes");
    const KVO_TicTacToe& game = *TheWorld().FindAll<KVO_TicTacToe>().front();
    TicTacToeBot bot(game, TicTacToeBot::Aim::Win);
    a_bench.MeasurePlay(driver, "TicTacToeHard", Bench::kGameLayers, [&] { bot.Play(); });
    MeasureTicTacToeThink(a_bench, game.CurrentParam());
}
