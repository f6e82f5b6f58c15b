/*
 * Times the game's scenes and holds the figures against targets. RunAll first measures what needs
 * processes of its own, then opens a GL context, measures one full-screen layer, and runs the
 * groups and the scenes that are left. A scene goes through Enter, which times its loading, and
 * MeasurePlay, which times stepping and drawing; both end in Report, which adds to the list that
 * AsTable and AsJson write out. Drawing is held to its target in layers rather than milliseconds,
 * with Pace following the machine's speed from frame to frame.
 */
#include "drive/bench/Bench.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <sstream>

#include "drive/Driver.h"
#include "drive/Json.h"
#include "drive/ShippedScenes.h"
#include "engine/core/Core.h"
#include "engine/graphics/Batch.h"
#include "engine/graphics/ClipSpace.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/host/Window.h"
#include "framework/scene/KVO_GameScene.h"

using namespace engine;

namespace {

constexpr double kFadeMilliseconds = 150;
constexpr double kLeastSpeed = 60;
constexpr int kSteppedFrames = 600;
constexpr int kWarmUpFrames = 10;
constexpr int kDrawnFrames = 110;
constexpr double kSettlingSeconds = 3;
constexpr int kDrawingsPerFrame = 3;

}  // namespace

/// A plain blended quad over a picture the size of the window, drawn off screen with a batch of its own, so that it
/// leaves the game's picture and the renderer's state alone.
class Pace {
public:
    Pace() : m_picture(Screen::WindowSize()), m_art({kArtSide, kArtSide}) {
        m_batch.BeginFrame(Screen::WindowSize());
        m_batch.BeginView(m_art.AsSurface(), Mat4(1));
        m_batch.Clear({0.6f, 0.8f, 1, 0.8f});
        // Waits for the set-up's GL work, so that none of it falls into the first timing.
        glFinish();
    }

    // Other work can lengthen a drawing but hardly shorten it, so the least of the drawings is
    // nearest to the true cost.
    double Milliseconds() {
        double least = INFINITY;
        for (int drawing = 0; drawing < kDrawings; ++drawing)
            least = std::min(least, Bench::ThreadTime([this] { Draw(); }));
        return least;
    }

private:
    static constexpr int kArtSide = 30;
    static constexpr int kDrawings = 2;

    void Draw() {
        m_batch.BeginFrame(Screen::WindowSize());
        m_batch.BeginView(m_picture.AsSurface(), Mat4(1));
        m_batch.BeginDrawable(Mat4(1), {1, 1, 1, 0.5f}, Blend::Normal, nullptr);
        m_batch.SetTexture(&m_art);
        m_batch.Quad(kWholeView, RenderTexture::kWholeUv);
        m_batch.Flush();
        glFinish();
    }

    Batch m_batch;
    RenderTexture m_picture;
    RenderTexture m_art;
};

// Defined here, where Pace is complete: the header just declares it, and deleting through the
// unique_ptr needs the whole class.
Bench::Bench() = default;
Bench::~Bench() = default;

void Bench::RunAll() {
    const std::pair<std::string_view, void (*)(Bench&)> groups[] = {
        {"engine", BenchEngine}, {"framework", BenchFramework}, {"battle", BenchBattle},
        {"meta", BenchMeta},     {"runner", BenchRunner},       {"tablegames", BenchTableGames}};
    // Unset runs everything. With "scenes" no group has run before, so MeasureOtherScenes takes
    // all the shipped ones.
    const char* only = std::getenv("SORUNA_BENCH");
    // These run the software GL as a player has it, with its own threads: the real game in processes of its own, and
    // the hitches in a fork taken before this process has a GL context.
    if (!only || only == std::string_view("process")) BenchProcess(*this);
    if (!only || only == std::string_view("hitches")) RunApart(BenchHitches);
    // Drawing is measured with the software GL drawing on the calling thread, layers and frames alike, so that its
    // cost can be read off that thread's processor time: its own threads share the machine's cores with whatever else
    // runs, and make the figures swing with that. A value already set stands.
    setenv("LP_NUM_THREADS", "0", 0);
    Window::RequireContext();
    MeasureLayer();
    for (const auto& [name, run] : groups) {
        if (!only || name == only) run(*this);
    }
    if (!only || only == std::string_view("scenes")) MeasureOtherScenes();
    // Frees the quad while the GL context still stands, rather than whenever this object is
    // destroyed.
    m_pace.reset();
}

// The child sends its figures through a pipe, one line each with six fields between tabs, and the
// parent reports them as its own. The child's list of entered scenes is not sent, so
// MeasureOtherScenes still counts those scenes as new. Subjects, names and units must hold no tab
// or line break.
void Bench::RunApart(void (*a_group)(Bench&)) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0) throw DriveError("cannot start a process to measure in");
    const pid_t child = fork();
    if (child < 0) throw DriveError("cannot start a process to measure in");
    if (child == 0) {
        close(pipe[0]);
        Bench apart;
        try {
            Window::RequireContext();
            a_group(apart);
        } catch (const std::exception& error) {
            fmt::print(stderr, "soruna-drive: {}\n", error.what());
            // _exit skips the exit handlers and the stdio buffers copied from the parent, which
            // would otherwise run or be written a second time.
            _exit(1);
        }
        std::string rows;
        for (const Figure& figure : apart.m_figures) {
            // A missing target travels as nan, which stod reads back and the parent turns into no
            // target. The unit may be empty but is not the last field, where getline would drop
            // it.
            rows += fmt::format("{}\t{}\t{}\t{}\t{}\t{}\n", figure.m_subject, figure.m_name, figure.m_value,
                                figure.m_unit, figure.m_target ? figure.m_target->m_value : NAN,
                                figure.m_target && figure.m_target->m_isCeiling);
        }
        const bool isWritten = write(pipe[1], rows.data(), rows.size()) == static_cast<ssize_t>(rows.size());
        _exit(isWritten ? 0 : 1);
    }
    // The parent's copy of the writing end has to go, or read would wait for ever for the end of
    // the data.
    close(pipe[1]);
    std::string rows;
    std::array<char, 4096> buffer{};
    // Read to the end before waiting for the child: a pipe holds a limited amount, and a child
    // stuck in write would never exit.
    for (ssize_t count; (count = read(pipe[0], buffer.data(), buffer.size())) > 0;) rows.append(buffer.data(), count);
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw DriveError("a group measured apart failed");
    std::istringstream lines(rows);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) fields.push_back(cell);
        if (fields.size() != 6) throw DriveError("a group measured apart reported '" + line + "'");
        const double target = std::stod(fields[4]);
        Report(fields[0], fields[1], std::stod(fields[2]), fields[3],
               std::isnan(target) ? std::nullopt : std::optional(Target{target, fields[5] == "true"}));
    }
}

void Bench::Report(std::string a_subject, std::string a_figure, double a_value, std::string a_unit,
                   std::optional<Target> a_target) {
    m_figures.push_back({std::move(a_subject), std::move(a_figure), a_value, std::move(a_unit), a_target});
}

void Bench::Enter(Driver& a_driver, const std::string& a_scene, bool a_waitsForSetup) {
    m_enteredScenes.insert(a_scene);
    a_driver.WaitScene("Logo");
    Draw();  // As in play, the logo has paid for starting the renderer.
    a_driver.Command("GotoScene " + a_scene);
    const double milliseconds = Time(
        [&] { a_driver.WaitUntil([&] { return TheWorld().ActiveSceneName() == a_scene; }, a_scene + " to load"); });
    // Textures and glyphs are loaded by the first drawing that needs them; the second shows what drawing alone costs.
    const double firstDraw = Time(Draw);
    // The second drawing is taken off the first: a load of 90 ms with drawings of 40 and 15 ms
    // reports 115 ms. Where the second happens to be slower, nothing is added.
    Report(a_scene, "scene load", milliseconds + std::max(0.0, firstDraw - Time(Draw)), "ms",
           Target::AtMost(kFadeMilliseconds));
    if (a_waitsForSetup) {
        a_driver.WaitScene(a_scene);
    } else {
        a_driver.Wait(kSettlingSeconds);
    }
}

void Bench::MeasurePlay(Driver& a_driver, const std::string& a_subject, double a_mostLayers,
                        const std::function<void()>& a_beforeFrame) {
    // a_beforeFrame runs outside the timed call, so queueing input is not counted in the figures.
    const auto runFrame = [&](double (*a_time)(const std::function<void()>&)) {
        if (a_beforeFrame) a_beforeFrame();
        return a_time([&] { a_driver.RunFrames(); });
    };
    double stepping = 0;
    for (int frame = 0; frame < kSteppedFrames; ++frame) stepping += runFrame(Time);
    // Game time over the time it took: at 1/60 s a frame, 600 frames are 10000 ms, and stepping
    // them in 100 ms gives 100.
    Report(a_subject, "stepping", kSteppedFrames * a_driver.FrameSeconds() * 1000 / stepping, "x real time",
           Target::AtLeast(kLeastSpeed));

    std::vector<double> frames, layers;
    for (int frame = 0; frame < kWarmUpFrames + kDrawnFrames; ++frame) {
        const double milliseconds = runFrame(ThreadTime) + DrawTime();
        if (frame < kWarmUpFrames) continue;
        frames.push_back(milliseconds);
        // The layer is timed again beside each frame: 12 ms count as 4 layers while a layer costs
        // 3 ms, and as 3 while it costs 4.
        layers.push_back(milliseconds / LayerMillisecondsNow());
    }
    Report(a_subject, "drawn frame, median", Percentile(layers, 0.5), "layers");
    Report(a_subject, "drawn frame, p99", Percentile(layers, 0.99), "layers", Target::AtMost(a_mostLayers));
    Report(a_subject, "drawn frame, p99 in time", Percentile(frames, 0.99), "ms");
    a_driver.ThrowLoggedErrors();
}

void Bench::MeasureScene(const std::string& a_scene, double a_mostLayers) {
    Driver driver({});
    Enter(driver, a_scene);
    MeasurePlay(driver, a_scene, a_mostLayers);
}

void Bench::MeasureOtherScenes() {
    for (const std::string& scene : ShippedScenes()) {
        if (m_enteredScenes.contains(scene)) continue;
        Driver driver({});
        Enter(driver, scene, false);
        // The ball court is no mini-game, but plays like the battle.
        const bool isGame = !TheWorld().FindAll<KVO_GameScene>().empty() || scene == "Ombrist";
        MeasurePlay(driver, scene, isGame ? kGameLayers : kMenuLayers);
    }
}

double Bench::PaceMilliseconds() {
    if (!m_pace) m_pace = std::make_unique<Pace>();
    return m_pace->Milliseconds();
}

double Bench::LayerMillisecondsNow() {
    // With a layer of 2 ms and a quad of 0.5 ms at the start, a quad of 0.75 ms now makes the
    // layer 3 ms. Both starting values have to be set before, or this divides zero by zero.
    return m_layerMilliseconds * PaceMilliseconds() / m_paceMilliseconds;
}

double Bench::Time(const std::function<void()>& a_action) {
    const auto start = std::chrono::steady_clock::now();
    a_action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Bench::Draw() {
    RunLocal<Renderer>().DrawFrame();
    RunLocal<Renderer>().Finish();
}

double Bench::ThreadTime(const std::function<void()>& a_action) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1000 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    const double start = now();
    a_action();
    return now() - start;
}

double Bench::DrawTime() {
    // Where the frame had to paint a kept group again, so does every drawing of it: each then costs what the frame did.
    Renderer& renderer = RunLocal<Renderer>();
    double least = INFINITY;
    bool isRepainting = false;
    for (int drawing = 0; drawing < kDrawingsPerFrame; ++drawing) {
        // A kept group would make this drawing cheaper than the frame's own, and the least would
        // then leave out the repainting.
        if (isRepainting) renderer.RepaintCachedGroups();
        least = std::min(least, ThreadTime(Draw));
        isRepainting = isRepainting || renderer.Statistics().m_layersRepainted > 0;
    }
    return least;
}

// Sorts its own copy and rounds the position down: of 110 samples, 0.99 gives 0.99 * 109 = 107.91,
// so index 107, with two samples above it. The samples must not be empty.
double Bench::Percentile(std::vector<double> a_samples, double a_share) {
    std::ranges::sort(a_samples);
    return a_samples.at(static_cast<std::size_t>(a_share * static_cast<double>(a_samples.size() - 1)));
}

// A value that equals its target meets it, whichever way the bound lies.
bool Bench::Figure::IsMissed() const {
    // A figure that could not be worked out (NaN) meets no target, though it compares as beyond neither bound.
    return m_target &&
           (std::isnan(m_value) || (m_target->m_isCeiling ? m_value > m_target->m_value : m_value < m_target->m_value));
}

std::string Bench::AsTable() const {
    std::string table = "| Subject | Figure | Measured | Target |\n|---|---|---|---|\n";
    for (const Figure& figure : m_figures) {
        const std::string target = figure.m_target
                                       ? fmt::format("{} {:g}{}", figure.m_target->m_isCeiling ? "at most" : "at least",
                                                     figure.m_target->m_value, figure.IsMissed() ? ", MISSED" : "")
                                       : "";
        table += fmt::format("| {:<24} | {:<28} | {:>8.2f} {:<11} | {} |\n", figure.m_subject, figure.m_name,
                             figure.m_value, figure.m_unit, target);
    }
    return table;
}

std::string Bench::AsJson() const {
    std::vector<std::string> rows;
    for (const Figure& figure : m_figures) {
        // Starts with a comma of its own, so a figure without a target leaves out both keys and
        // the comma together.
        const std::string target = figure.m_target ? fmt::format(R"(, "{}": {}, "met": {})",
                                                                 figure.m_target->m_isCeiling ? "atMost" : "atLeast",
                                                                 figure.m_target->m_value, !figure.IsMissed())
                                                   : "";
        rows.push_back(fmt::format(R"({{"subject": {}, "figure": {}, "value": {:.3f}, "unit": {}{}}})",
                                   JsonString(figure.m_subject), JsonString(figure.m_name), figure.m_value,
                                   JsonString(figure.m_unit), target));
    }
    return fmt::format("[\n  {}\n]\n", fmt::join(rows, ",\n  "));
}
