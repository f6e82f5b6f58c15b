#include "drive/bench/Bench.h"

void BenchMeta(Bench&) {}
