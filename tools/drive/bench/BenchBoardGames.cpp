#include "drive/Driver.h"
#include "drive/bench/Bench.h"
#include "drive/bots/MazeBot.h"
#include "drive/bots/OthelloBot.h"
#include "tablegames/maze/KVO_Maze.h"
#include "tablegames/maze/KVO_Maze_Hero.h"
#include "tablegames/othello/KVO_Othello.h"
#include "tablegames/othello/OthelloOpponent.h"

namespace {

/// Every turn of some games that she plays against herself.
void MeasureOthelloThink(Bench& a_bench, const KVO_List_OthelloParam& a_skill) {
    using Rules = OthelloRules;
    constexpr int kGames = 20;
    std::vector<double> turns;
    std::vector<Rules::PutableStoneScore> moves;
    for (int game = 0; game < kGames; ++game) {
        Rules::Board board = Rules::StartBoard();
        for (auto side = Rules::BoardType::Black; Rules::CheckPutableBoard(board, side, moves);
             side = Rules::Other(side)) {
            int cell = 0;
            turns.push_back(Bench::Time([&] { cell = OthelloOpponent(a_skill, board, side).Choose(moves); }));
            board = Rules::AfterMove(board, cell, side);
        }
    }
    a_bench.Report("Othello", "her turn, p99", Bench::Percentile(turns, 0.99), "ms", Bench::Target::AtMost(2));
}

void MeasureOthello(Bench& a_bench) {
    Driver driver({});
    a_bench.Enter(driver, "OthelloHard");
    driver.TapWhenReady("Yes");
    const KVO_Othello& game = *TheWorld().FindAll<KVO_Othello>().front();
    OthelloBot bot(game, OthelloBot::Aim::Win);
    a_bench.MeasurePlay(driver, "OthelloHard", Bench::kGameLayers, [&] { bot.Play(); });
    MeasureOthelloThink(a_bench, game.CurrentParam());
}

// The bot wins the maze within seconds, so the drawing is measured while the hero stands still and cannot fall,
// with the monsters coming for him. They think in every frame, so their turn is measured as the whole frame of the
// game that the bot then plays to its end.
void MeasureMaze(Bench& a_bench) {
    constexpr int kMostFrames = 3600;
    Driver driver({});
    a_bench.Enter(driver, "MazeHard");
    driver.TapWhenReady("Yes");
    const KVO_Maze& game = *TheWorld().FindAll<KVO_Maze>().front();
    const auto cure = [&] { game.Hero()->Cure(game.Hero()->LifeMax()); };
    a_bench.MeasurePlay(driver, "MazeHard", Bench::kGameLayers, cure);

    MazeBot bot(game, MazeBot::Style::Careful);
    std::vector<double> frames;
    while (!game.IsGameOver() && std::ssize(frames) < kMostFrames) {
        cure();
        bot.Play();
        frames.push_back(Bench::Time([&] { driver.RunFrames(); }));
    }
    a_bench.Report("Maze", "monsters, whole frame, p99", Bench::Percentile(frames, 0.99), "ms",
                   Bench::Target::AtMost(2));
}

}  // namespace

void BenchBoardGames(Bench& a_bench) {
    MeasureOthello(a_bench);
    MeasureMaze(a_bench);
}
