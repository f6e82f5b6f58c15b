#include "drive/bench/Bench.h"

void BenchTableGames(Bench&) {}
