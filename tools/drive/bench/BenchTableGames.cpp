/*
 * Runs the table games' benches: board games, tic-tac-toe, then cards.
 */
#include "drive/bench/Bench.h"

void BenchTableGames(Bench& a_bench) {
    BenchBoardGames(a_bench);
    BenchTicTacToe(a_bench);
    BenchCardGames(a_bench);
}
