// The figures that belong to a whole process: the real game, started afresh as a player's desktop starts it, with its
// window on a display and its sound on, weighed against a bare window started the same way.

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "drive/Driver.h"
#include "drive/ShippedScenes.h"
#include "drive/bench/Bench.h"
#include "drive/bench/MeasuredProcess.h"
#include "engine/audio/Mixer.h"
#include "engine/core/TemporaryFolder.h"

namespace {

using Seconds = std::chrono::duration<double>;

/// Each figure is the median of this many runs of each program, taken in turn, so that a busy moment of the machine
/// falls on both alike.
constexpr int kRounds = 7;
constexpr double kMostLaunchRatio = 2;
constexpr double kMostExtraMebibytes = 110;
/// The tour stays this long in each scene, in wall time, drawing every frame as in play. A scene's first two frames
/// build it and take its first steps under the black, undrawn, so the half second over the 2 s keeps at least 2 s of
/// drawn frames in every scene.
constexpr double kTourStaySeconds = 2.5;
/// The bare window is weighed after it has shown frames for as long as the game stays in one scene.
constexpr Seconds kBareWindowShowing(kTourStaySeconds);
constexpr Seconds kLaunchPatience(60);
constexpr Seconds kPatiencePerScene(30);
constexpr const char* kWindowSize = "750x1334";
/// Room for the window, as on a desktop.
constexpr const char* kDisplayScreen = "800x1400x24";

std::string BesideThisProgram(const std::string& a_name) {
    return (std::filesystem::read_symlink("/proc/self/exe").parent_path() / a_name).string();
}

/// The display that the programs open their windows on: the bench's own, or with none a virtual one started for the
/// measurements and stopped after them. SDL's offscreen driver would spare them the display server's connection, its
/// libraries and the copy of every shown frame to it, which a player's process pays for.
class Display {
public:
    Display() {
        if (const char* display = std::getenv("DISPLAY"); display && *display) {
            m_name = display;
            return;
        }
        m_server.emplace(
            "Xvfb", std::vector<std::string>{"-displayfd", "3", "-screen", "0", kDisplayScreen, "-nolisten", "tcp"},
            std::map<std::string, std::string>{}, true);
        m_name = ":" + m_server->ReadLine(kLaunchPatience);
    }

    const std::string& Name() const { return m_name; }

private:
    std::optional<MeasuredProcess> m_server;
    std::string m_name;
};

struct Run {
    double m_launchMilliseconds = 0;
    double m_peakMebibytes = 0;
    /// To the moment that the first scene's picture begins to fade in; the bare window has none.
    double m_pictureMilliseconds = 0;
};

class ProcessBench {
public:
    ProcessBench() {
        m_environment = {
            {"DISPLAY", m_display.Name()}, {"SDL_VIDEODRIVER", ""}, {"SORUNA_REPORT_FD", "3"}, {"SORUNA_TOUR", ""}};
        // With no sound device, OpenAL's null output still mixes every voice in real time, as a card's would.
        if (!engine::Mixer::HasDevice()) m_environment["ALSOFT_DRIVERS"] = "null";
        m_scenes = ShippedScenes();
    }

    Run BareWindow() const {
        MeasuredProcess window(BesideThisProgram("soruna-bare-window"), {kWindowSize}, m_environment);
        const double launch = Milliseconds(window.WaitFor("first-frame", kLaunchPatience) - window.StartedAt());
        std::this_thread::sleep_for(kBareWindowShowing);
        const double peak = window.PeakMebibytes();
        window.Stop();
        return {launch, peak};
    }

    /// Launches the game and has it tour every shipped scene.
    Run Tour() const {
        const engine::TemporaryFolder profile;
        std::map<std::string, std::string> environment = m_environment;
        environment["SORUNA_TOUR"] = fmt::format("{} {}", kTourStaySeconds, fmt::join(m_scenes, " "));
        MeasuredProcess game(BesideThisProgram("soruna"), {"--profile", profile.Path(), "--size", kWindowSize},
                             environment);
        const double launch = Milliseconds(game.WaitFor("first-frame", kLaunchPatience) - game.StartedAt());
        const double picture = Milliseconds(game.WaitFor("first-picture", kLaunchPatience) - game.StartedAt());
        game.WaitFor("toured", kPatiencePerScene * static_cast<double>(m_scenes.size()));
        const double peak = game.PeakMebibytes();
        game.Stop();
        return {launch, peak, picture};
    }

private:
    static double Milliseconds(MeasuredProcess::TimePoint::duration a_duration) {
        return std::chrono::duration<double, std::milli>(a_duration).count();
    }

    Display m_display;
    std::map<std::string, std::string> m_environment;
    std::vector<std::string> m_scenes;
};

double Median(const std::vector<Run>& a_runs, double Run::*a_figure) {
    std::vector<double> values;
    for (const Run& run : a_runs) values.push_back(run.*a_figure);
    return Bench::Percentile(values, 0.5);
}

}  // namespace

void BenchProcess(Bench& a_bench) {
    const ProcessBench bench;
    std::vector<Run> bare, game;
    for (int round = 0; round < kRounds; ++round) {
        bare.push_back(bench.BareWindow());
        game.push_back(bench.Tour());
    }
    const double bareLaunch = Median(bare, &Run::m_launchMilliseconds);
    const double bareMemory = Median(bare, &Run::m_peakMebibytes);
    a_bench.Report("bare window", "launch to first frame", bareLaunch, "ms");
    a_bench.Report("bare window", "peak memory", bareMemory, "MiB");
    a_bench.Report("game", "launch to first frame", Median(game, &Run::m_launchMilliseconds) / bareLaunch, "x bare",
                   Bench::Target::AtMost(kMostLaunchRatio));
    a_bench.Report("game", "launch to its first picture", Median(game, &Run::m_pictureMilliseconds) / bareLaunch,
                   "x bare");
    a_bench.Report("tour of all scenes", "peak memory above bare", Median(game, &Run::m_peakMebibytes) - bareMemory,
                   "MiB", Bench::Target::AtMost(kMostExtraMebibytes));
}
