#include "drive/bench/Bench.h"

void BenchBattle(Bench&) {}
