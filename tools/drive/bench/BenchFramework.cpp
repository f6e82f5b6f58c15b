#include <algorithm>
#include <vector>

#include "drive/Driver.h"
#include "drive/bench/Bench.h"
#include "engine/core/RunLocal.h"
#include "engine/graphics/Renderer.h"
#include "engine/host/Runtime.h"

namespace {

/// From the banner of a win to the offer of the way on; the flow takes the share picture in between.
constexpr double kWinEndSeconds = 6;

void DrawAsTheWindowDoes() {
    Bench::Draw();
    engine::RunLocal<engine::Renderer>().KeepWindowFrame();
}

/// Each frame of the end of a win, drawn within the frame as the game draws it, in wall time: a hitch is what the
/// player sees, whether the game's thread works or waits.
void MeasureWinEnd(Bench& a_bench) {
    Driver driver({});
    a_bench.Enter(driver, "TicTacToeHard");
    driver.TapWhenReady("Yes");
    driver.Command("GameClear");
    std::vector<double> frames;
    for (int frame = 0; frame * driver.FrameSeconds() < kWinEndSeconds; ++frame) {
        frames.push_back(Bench::Time([&] { driver.Game().RunFrame(driver.FrameSeconds(), DrawAsTheWindowDoes); }));
    }
    a_bench.Report("TicTacToeHard", "the end of a win, median frame", Bench::Percentile(frames, 0.5), "ms");
    a_bench.Report("TicTacToeHard", "the end of a win, slowest frame", std::ranges::max(frames), "ms");
    driver.ThrowLoggedErrors();
}

}  // namespace

void BenchFramework(Bench& a_bench) {
    a_bench.MeasureScene("Title", Bench::kMenuLayers);
    MeasureWinEnd(a_bench);
}
