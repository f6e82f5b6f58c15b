#include "drive/bench/Bench.h"

void BenchFramework(Bench& a_bench) {
    a_bench.MeasureScene("Title", Bench::kMenuLayers);
}
