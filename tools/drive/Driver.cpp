/*
 * Runs the game on a clock that moves only by whole frames. Input goes into the engine's queue and
 * a frame is run at once to take it in, while waiting means running frames until the game's clock
 * or a condition says stop. Frames need a runtime, so after Quit only Relaunch makes the driver
 * usable again.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include "app/ComponentTypes.h"
#include "app/Installation.h"
#include "drive/GameAccess.h"
#include "engine/core/Core.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/Preferences.h"

using namespace engine;

namespace {

constexpr double kLaunchDate = 1'750'000'000;
// Sums of frame times can fall a hair short of the exact value, which would cost Wait an extra
// frame.
constexpr double kRounding = 1e-6;

/// The innermost step of "Outer/Inner" names this node or an ancestor, and the steps before it ones further up.
bool LiesUnderPath(const Node* a_node, std::string_view a_path) {
    // Walks up from the node, using up the path from its end. For "Window/Close", a label inside
    // Close passes by itself, matches Close, skips any panel between, and succeeds at Window.
    for (; a_node; a_node = a_node->Parent()) {
        const std::size_t slash = a_path.rfind('/');
        // Without a slash, npos + 1 wraps to 0 and the whole path is the step.
        const std::string_view step = a_path.substr(slash + 1);
        std::string_view name = a_node->Name();
        // "Button" also finds "Button(Clone)", while a step that spells out the suffix matches the
        // full name.
        if (name != step && name.ends_with("(Clone)")) name = name.substr(0, name.rfind('('));
        if (name != step) continue;
        if (slash == std::string_view::npos) return true;
        a_path = a_path.substr(0, slash);
    }
    return false;
}

}  // namespace

Driver::Driver(Options a_options) : m_options(std::move(a_options)), m_date(kLaunchDate) {
    // The path is stored in the options, so that Relaunch finds the same temporary profile.
    if (m_options.m_profile.empty()) m_options.m_profile = m_temporaryProfile.Path();
    RegisterAllTypes();
    Launch();
}

// Does not call Quit. Members go in reverse order, so the runtime is gone before the temporary
// folder and the log that were declared ahead of it.
Driver::~Driver() = default;

void Driver::Launch() {
    Runtime::Options options{Installation::AssetFolders(), m_options.m_profile, m_options.m_seed};
    options.m_assetFolders.insert(options.m_assetFolders.end(), m_options.m_overlays.begin(),
                                  m_options.m_overlays.end());
    m_runtime.emplace(options);
    // Reads m_date on each call, so the date follows the frames and carries on over a relaunch.
    // The source holds this driver's address, so the driver must stay in place while the game
    // runs.
    Clock::SetDateSource([this] { return m_date; });
    Screen::SetWindowSize(m_options.m_size);
    m_runtime->LoadFirstScene();
}

void Driver::Quit() {
    // A second Quit does nothing, as the runtime is already gone.
    if (m_runtime) m_runtime->Quit();
    m_runtime.reset();
}

void Driver::Relaunch() {
    Quit();
    Launch();
}

double Driver::FrameSeconds() const {
    // Asked anew for each frame, so a game that changes its target rate changes the step as well.
    return 1.0 / (m_options.m_framesPerSecond > 0 ? m_options.m_framesPerSecond : Clock::TargetFrameRate());
}

void Driver::RunFrames(int a_count) {
    for (int frame = 0; frame < a_count; ++frame) {
        // The date moves first, so the frame already sees its own time.
        m_date += FrameSeconds();
        m_runtime->RunFrame(FrameSeconds());
        EndFrame();
    }
}

void Driver::RunDrawnFrame(const std::function<void()>& a_draw) {
    m_date += FrameSeconds();
    m_runtime->RunFrame(FrameSeconds(), a_draw);
    EndFrame();
}

void Driver::EndFrame() {
    // Waits before calling the watcher, so that the watcher finds the frame's saves written.
    if (m_options.m_waitsForSaves) Preferences::Instance().WaitForWrites();
    if (m_frameWatcher) m_frameWatcher();
}

void Driver::Wait(double a_seconds) {
    const double end = Clock::UnscaledTime() + a_seconds - kRounding;
    while (Clock::UnscaledTime() < end) RunFrames();
}

void Driver::WaitUntil(const std::function<bool()>& a_condition, const std::string& a_what, double a_seconds) {
    const double end = Clock::UnscaledTime() + a_seconds;
    // The condition is tested before any frame runs, so one that already holds costs none.
    while (!a_condition()) {
        if (Clock::UnscaledTime() >= end) {
            // An error that the game logged explains more than the timeout does, so it is thrown
            // first.
            ThrowLoggedErrors();
            throw DriveError(fmt::format("waited {} s in vain for {}; the scene is {}", a_seconds, a_what,
                                         TheWorld().ActiveSceneName()));
        }
        RunFrames();
    }
}

void Driver::WaitScene(const std::string& a_name) {
    // A misspelt name fails at once instead of after the full wait.
    if (!World::HasScene(a_name)) throw DriveError(fmt::format("there is no scene '{}'", a_name));
    WaitUntil([&] { return GameAccess::IsSceneSetUp(a_name); }, "the scene " + a_name);
}

// A tappable node with exactly the last step's name wins wherever it stands in the list; otherwise
// the first one below such a node is taken.
std::optional<ScreenSurvey::Tappable> Driver::FindTappable(std::string_view a_name) const {
    const std::string_view ownName = a_name.substr(a_name.rfind('/') + 1);
    std::optional<ScreenSurvey::Tappable> found;
    for (const ScreenSurvey::Tappable& tappable : ScreenSurvey::Tappables()) {
        if (!LiesUnderPath(tappable.m_node, a_name)) continue;
        if (tappable.m_node->Name() == ownName) return tappable;
        if (!found) found = tappable;
    }
    return found;
}

void Driver::Tap(std::string_view a_name) {
    const auto tappable = FindTappable(a_name);
    // The survey's point is in the engine's screen coordinates, and this overload takes window
    // pixels.
    if (tappable) return Tap(Screen::ToWindow(tappable->m_point));
    std::vector<std::string> others;
    for (const auto& other : ScreenSurvey::Tappables()) others.push_back(other.m_node->Path());
    throw DriveError(
        fmt::format("'{}' is absent, hidden, covered or disabled; tappable now: {}", a_name, fmt::join(others, ", ")));
}

void Driver::TapWhenReady(const std::string& a_name) {
    constexpr float kStillPixels = 2;
    std::optional<Vec2> lastPoint;
    // WaitUntil runs a frame between calls, so this compares the node's place in two successive
    // frames. The first call is never ready, and a node that vanishes starts over. Movement under
    // kStillPixels a frame counts as standing still.
    const auto isReady = [&] {
        const auto tappable = FindTappable(a_name);
        const auto before = std::exchange(lastPoint, tappable ? std::optional(tappable->m_point) : std::nullopt);
        return before && lastPoint && glm::distance(*before, *lastPoint) < kStillPixels;
    };
    WaitUntil(isReady, a_name + " to take taps");
    Tap(a_name);
}

// Takes two frames, so the game sees the press and the release apart.
void Driver::Tap(Vec2 a_pixel) {
    Press(a_pixel);
    Release();
}

void Driver::Drag(Vec2 a_from, Vec2 a_to, int a_frames) {
    Press(a_from);
    for (int frame = 1; frame <= a_frames; ++frame) {
        // From 0 to 100 in 10 frames the moves go to 10, 20 and so on up to 100, so the pointer
        // rests on the target before the release. With the press and the release that makes 12
        // frames.
        Move(Lerp(a_from, a_to, static_cast<float>(frame) / static_cast<float>(a_frames)));
    }
    Release();
}

void Driver::Press(Vec2 a_pixel) {
    Input::QueuePress(Screen::FromWindow(a_pixel));
    RunFrames();
}

void Driver::Move(Vec2 a_pixel) {
    Input::QueueMove(Screen::FromWindow(a_pixel));
    RunFrames();
}

void Driver::Release() {
    Input::QueueRelease();
    RunFrames();
}

void Driver::Key(std::string_view a_name) {
    for (const bool isDown : {true, false}) {
        Input::QueueKey(a_name, isDown);
        RunFrames();
    }
}

void Driver::Command(const std::string& a_text) {
    GameAccess::RunCommand(a_text);
    RunFrames();
}

void Driver::Screenshot(const std::string& a_file) {
    if (!Screen::Capture().SavePng(a_file)) throw DriveError("cannot write " + a_file);
}

bool Driver::Shows(std::string_view a_text) const {
    // Matches any part of a label, with case; an empty text matches whenever a label is shown.
    return std::ranges::any_of(ScreenSurvey::Texts(), [&](const ScreenSurvey::Text& a_shown) {
        return a_shown.m_text.find(a_text) != std::string::npos;
    });
}

void Driver::ThrowLoggedErrors() {
    constexpr std::size_t kMostShown = 10;
    std::vector<std::string> errors = m_log.TakeErrors();
    if (errors.empty()) return;
    // Drops only repeats that follow each other, as from an error logged in every frame: A, A, B,
    // A leaves A, B, A. Doing this before the cut leaves room for more distinct errors.
    errors.erase(std::unique(errors.begin(), errors.end()), errors.end());
    errors.resize(std::min(errors.size(), kMostShown));
    throw DriveError(fmt::format("the game logged an error: {}", fmt::join(errors, "\n  ")));
}
