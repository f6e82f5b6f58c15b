// How even the frames of every scene are, as a player sees them: the slowest over the median, from the tap that leaves
// the last scene to a few seconds after this one is set up, and through the moments of a scene that once stalled.

#include <fmt/format.h>
#include <algorithm>
#include <map>
#include <vector>

#include "drive/Driver.h"
#include "drive/GameAccess.h"
#include "drive/ShippedScenes.h"
#include "drive/bench/Bench.h"
#include "drive/bots/RunnerBot.h"
#include "engine/core/RunLocal.h"
#include "engine/core/World.h"
#include "engine/graphics/Renderer.h"
#include "runner/hub/RZT_VelkorSystem.h"

namespace {

constexpr double kMostHitch = 2;
/// The game's loop shows a frame that is done early at its deadline, so no frame lasts less for the player.
constexpr double kFrameIntervalMilliseconds = 1000.0 / 60;
/// How long each scene is watched once it has loaded.
constexpr double kStaySeconds = 3;
/// The home's idle moments come some 15 s after it has loaded.
constexpr double kHomeStaySeconds = 17;
/// A stage long enough for the moments of a run some 9 and 18 s in.
constexpr int kRunnerStage = 26;
constexpr double kRunnerSeconds = 21;
/// The share picture is taken some 8 s after a win.
constexpr double kAfterWinSeconds = 11;
/// Its texts are drawn in Latin glyphs for the first time.
constexpr const char* kOtherLanguage = "INT";

class SceneFrames {
public:
    explicit SceneFrames(Driver& a_driver) : m_driver(a_driver) {}

    /// One frame, drawn as the window draws it, in wall time: a hitch is what the player sees, whether the game's
    /// thread works or waits.
    /// A_work is what the game does in the frame, as for a tap on a button; a_beforeFrame is the driver's own.
    void Run(const std::function<void()>& a_beforeFrame = {}, const std::function<void()>& a_work = {}) {
        if (a_beforeFrame) a_beforeFrame();
        const double milliseconds = Bench::Time([&] {
            if (a_work) a_work();
            m_driver.RunDrawnFrame([] {
                Bench::Draw();
                engine::RunLocal<engine::Renderer>().KeepWindowFrame();
            });
        });
        m_frames.push_back(std::max(milliseconds, kFrameIntervalMilliseconds));
    }

    /// A command, as a button runs it: what it does is counted in the frame it is given in.
    void Command(const std::string& a_text) {
        Run({}, [&] { GameAccess::RunCommand(a_text); });
    }

    /// The logo, drawn as in play from the launch on, which pays for starting the renderer and, on a first launch,
    /// for the software GL's compiling of the game's shaders, which the logo waits for; not counted.
    void ShowLogo() {
        const engine::Renderer& renderer = engine::RunLocal<engine::Renderer>();
        RunUntil([&] { return GameAccess::IsSceneSetUp("Logo") && !renderer.IsWarmingShaders(); }, "the logo");
        m_frames.clear();
    }

    void RunFor(double a_seconds, const std::function<void()>& a_beforeFrame = {}) {
        for (double time = 0; time < a_seconds; time += m_driver.FrameSeconds()) Run(a_beforeFrame);
    }

    void RunUntil(const std::function<bool()>& a_condition, const std::string& a_what) {
        for (double time = 0; !a_condition(); time += m_driver.FrameSeconds()) {
            if (time > Driver::kPatienceSeconds) throw DriveError("waited in vain for " + a_what);
            Run();
        }
    }

    /// From the command that leaves the scene before, the way a button goes, through the fades, to a stay in the
    /// scene. Some games' set-ups wait for the player's first answer, so the stay counts from the scene's loading.
    void Enter(const std::string& a_scene) {
        Command("GotoScene " + a_scene);
        const engine::World& world = engine::TheWorld();
        RunUntil([&] { return !world.IsLoading() && world.ActiveSceneName() == a_scene; }, "the scene " + a_scene);
        RunFor(kStaySeconds);
    }

    void Report(Bench& a_bench, const std::string& a_subject) const {
        const double slowest = std::ranges::max(m_frames);
        a_bench.Report(a_subject, "slowest drawn frame", slowest, "ms");
        a_bench.Report(a_subject, "slowest over median", slowest / Bench::Percentile(m_frames, 0.5), "x",
                       Bench::Target::AtMost(kMostHitch));
    }

private:
    Driver& m_driver;
    std::vector<double> m_frames;
};

/// The moments, after a scene's entry, that once made a frame stall.
const std::map<std::string, std::function<void(Driver&, SceneFrames&)>>& Moments() {
    static const std::map<std::string, std::function<void(Driver&, SceneFrames&)>> moments = {
        {"Home", [](Driver&, SceneFrames& a_frames) { a_frames.RunFor(kHomeStaySeconds - kStaySeconds); }},
        {"Option",
         [](Driver&, SceneFrames& a_frames) {
             a_frames.Command(fmt::format("Language {}", kOtherLanguage));
             a_frames.RunFor(kStaySeconds);
         }},
        {"TicTacToeHard",
         [](Driver& a_driver, SceneFrames& a_frames) {
             a_driver.TapWhenReady("Yes");
             a_frames.Command("GameClear");
             a_frames.RunFor(kAfterWinSeconds);
         }},
        {"Velkor",
         [](Driver& a_driver, SceneFrames& a_frames) {
             // Drawn too: the run's art reaches the GPU under the black of its start.
             RunnerBot::StartRun(a_driver, kRunnerStage,
                                 [&](const std::function<void()>& a_work) { a_frames.Run({}, a_work); });
             RunnerBot bot(RunnerBot::RouteFor(kRunnerStage));
             a_frames.RunFor(kRunnerSeconds, [&] { bot.Steer(a_driver); });
             // Its later moments are watched only while it goes on.
             if (RZT_VelkorSystem::IsGameEnd()) throw DriveError("the run ended before its watch did");
         }},
    };
    return moments;
}

}  // namespace

void BenchHitches(Bench& a_bench) {
    for (const std::string& scene : ShippedScenes()) {
        // The saves of play reach the disk alongside the frames, as for the player.
        Driver::Options options;
        options.m_waitsForSaves = false;
        Driver driver(options);
        SceneFrames frames(driver);
        frames.ShowLogo();
        frames.Enter(scene);
        if (const auto moment = Moments().find(scene); moment != Moments().end()) moment->second(driver, frames);
        frames.Report(a_bench, scene);
        driver.ThrowLoggedErrors();
    }
}
