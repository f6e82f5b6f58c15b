// The figures that belong to a whole process, each measured in a fresh child beside a bare window.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "drive/Driver.h"
#include "drive/ShippedScenes.h"
#include "drive/bench/Bench.h"
#include "engine/core/Core.h"
#include "engine/host/Window.h"

using namespace engine;

namespace {

constexpr int kLaunches = 7;
constexpr double kMostLaunchRatio = 2.5;
constexpr double kMostExtraMebibytes = 110;

struct Cost {
    double m_milliseconds = 0;
    double m_peakMebibytes = 0;
};

/// When the measured work in a child was done. Its quitting and the end of its process are no part of the launch.
std::chrono::steady_clock::time_point s_doneAt;

void MarkDone() {
    s_doneAt = std::chrono::steady_clock::now();
}

Cost RunInChild(void (*a_run)()) {
    int status = 0;
    rusage usage{};
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw DriveError("cannot start a process to measure");
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) throw DriveError("cannot start a process to measure");
    if (child == 0) {
        close(pipe[0]);
        try {
            a_run();
        } catch (const std::exception& error) {
            fmt::print(stderr, "{}\n", error.what());
            _exit(1);
        }
        if (s_doneAt == std::chrono::steady_clock::time_point()) MarkDone();
        const bool isWritten = write(pipe[1], &s_doneAt, sizeof s_doneAt) == sizeof s_doneAt;
        _exit(isWritten ? 0 : 1);
    }
    close(pipe[1]);
    std::chrono::steady_clock::time_point doneAt;
    const bool isRead = read(pipe[0], &doneAt, sizeof doneAt) == sizeof doneAt;
    close(pipe[0]);
    wait4(child, &status, 0, &usage);
    if (status != 0 || !isRead) throw DriveError("a measured process failed");
    return {std::chrono::duration<double, std::milli>(doneAt - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024};
}

/// The least time and memory of some launches of each, taken in turn, so that the machine's busy moments fall on both
/// alike and only the cost of the work itself is left.
std::pair<Cost, Cost> LeastOf(void (*a_first)(), void (*a_second)()) {
    std::pair<Cost, Cost> least{{INFINITY, INFINITY}, {INFINITY, INFINITY}};
    const auto keepLower = [](Cost& a_least, Cost a_cost) {
        a_least.m_milliseconds = std::min(a_least.m_milliseconds, a_cost.m_milliseconds);
        a_least.m_peakMebibytes = std::min(a_least.m_peakMebibytes, a_cost.m_peakMebibytes);
    };
    for (int launch = 0; launch < kLaunches; ++launch) {
        keepLower(least.first, RunInChild(a_first));
        keepLower(least.second, RunInChild(a_second));
    }
    return least;
}

void OpenBareWindow() {
    Window::RequireContext();
    Bench::Draw();  // With no camera this only clears.
    MarkDone();
}

void LaunchToFirstFrame() {
    Window::RequireContext();
    Driver driver({});
    driver.RunFrames();
    Bench::Draw();
    MarkDone();
}

void TourEveryScene() {
    constexpr int kDrawnFrames = 4;
    Window::RequireContext();
    Driver driver({});
    driver.WaitScene("Logo");
    for (const std::string& scene : ShippedScenes()) {
        driver.Command("GotoScene " + scene);
        driver.WaitUntil([&] { return TheWorld().ActiveSceneName() == scene; }, scene + " to load");
        for (int frame = 0; frame < kDrawnFrames; ++frame) {
            driver.Wait(1);
            Bench::Draw();
        }
    }
    driver.ThrowLoggedErrors();
}

}  // namespace

void BenchProcess(Bench& a_bench) {
    const auto [bare, launch] = LeastOf(OpenBareWindow, LaunchToFirstFrame);
    const Cost tour = RunInChild(TourEveryScene);
    a_bench.Report("bare window", "launch to first frame", bare.m_milliseconds, "ms");
    a_bench.Report("bare window", "peak memory", bare.m_peakMebibytes, "MiB");
    a_bench.Report("game", "launch to first frame", launch.m_milliseconds / bare.m_milliseconds, "x bare",
                   Bench::Target::AtMost(kMostLaunchRatio));
    a_bench.Report("tour of all scenes", "peak memory above bare", tour.m_peakMebibytes - bare.m_peakMebibytes, "MiB",
                   Bench::Target::AtMost(kMostExtraMebibytes));
}
