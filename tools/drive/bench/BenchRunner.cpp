#include "drive/bench/Bench.h"

void BenchRunner(Bench&) {}
