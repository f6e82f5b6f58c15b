#include "drive/bench/Bench.h"

void BenchFramework(Bench&) {}
