/*
 * Measures the menu scenes one after another, with the menus' layers.
 */
#include "drive/bench/Bench.h"

void BenchMeta(Bench& a_bench) {
    for (const char* scene : {"Home", "Profile", "Shop", "Dressing", "Manual", "Option"}) {
        a_bench.MeasureScene(scene, Bench::kMenuLayers);
    }
}
