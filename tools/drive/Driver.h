#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LogRecorder.h"
#include "engine/core/Math.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/host/Runtime.h"
#include "engine/widgets/ScreenSurvey.h"

/// Something the driver was told to do could not be done.
struct DriveError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the real game through its real input path, with no window, on a stepped clock. It draws only when asked.
/// Pixels are window pixels from the top left. The date starts at a fixed moment and follows the frames.
class Driver {
public:
    struct Options {
        std::string m_profile;  ///< Empty for a temporary one.
        std::vector<std::string> m_overlays;
        std::uint64_t m_seed = 1;
        engine::Vec2i m_size{750, 1334};
        int m_framesPerSecond = 0;  ///< 0 follows the game's own setting.
        /// Each frame ends by waiting for the saves that it handed to the writer's thread, so that the disk's pace
        /// never changes what the game does next and the same seed plays the same game. Off, they run alongside the
        /// frames, as in play.
        bool m_waitsForSaves = true;
    };

    static constexpr double kPatienceSeconds = 60;

    /// Launches the game; its first scene loads with the first frame.
    explicit Driver(Options a_options);
    ~Driver();

    /// Leaves as a player would.
    void Quit();
    /// Quits, and launches again on the same profile.
    void Relaunch();

    void RunFrames(int a_count = 1);
    /// Called after every frame that the driver runs from now on, through every verb; an empty one stops it.
    void WatchFrames(std::function<void()> a_watcher) { m_frameWatcher = std::move(a_watcher); }
    /// Runs one frame that calls `a_draw` at its drawing point, as the window's loop does.
    void RunDrawnFrame(const std::function<void()>& a_draw);
    /// Seconds of the frame clock, whatever the time scale.
    void Wait(double a_seconds);
    /// `a_what` names the condition in the error, should it not come true in time.
    void WaitUntil(const std::function<bool()>& a_condition, const std::string& a_what,
                   double a_seconds = kPatienceSeconds);
    /// Until that scene is set up.
    void WaitScene(const std::string& a_name);

    /// `a_name` is the name of a tappable node or of a node above one; "Window/Close" narrows it to those below a
    /// node "Window". Fails when it is hidden or covered, or when nothing there acts on a tap (a disabled button).
    void Tap(std::string_view a_name);
    bool CanTap(std::string_view a_name) const { return FindTappable(a_name).has_value(); }
    /// Waits until the node can be tapped and has stopped moving, and taps it.
    void TapWhenReady(const std::string& a_name);
    void Tap(engine::Vec2 a_pixel);
    /// Presses, moves there over some frames, and releases.
    void Drag(engine::Vec2 a_from, engine::Vec2 a_to, int a_frames = 10);
    /// Each of these runs one frame.
    void Press(engine::Vec2 a_pixel);
    void Move(engine::Vec2 a_pixel);
    void Release();
    void Key(std::string_view a_name);
    void Command(const std::string& a_text);
    /// Seeded random taps and drags, mostly on what is tappable.
    void Monkey(double a_seconds);

    void Screenshot(const std::string& a_file);
    /// JSON: the scene, the visible texts, the tappable nodes and what is saved on disk.
    std::string Dump() const;
    /// Some visible label contains the text.
    bool Shows(std::string_view a_text) const;

    /// Throws a DriveError with the errors that the game has logged, if any.
    void ThrowLoggedErrors();
    engine::LogRecorder& Logged() { return m_log; }
    engine::Runtime& Game() { return *m_runtime; }
    const std::string& Profile() const { return m_options.m_profile; }
    double FrameSeconds() const;

private:
    void Launch();
    void EndFrame();
    std::optional<engine::ScreenSurvey::Tappable> FindTappable(std::string_view a_name) const;

    Options m_options;
    engine::LogRecorder m_log;
    engine::TemporaryFolder m_temporaryProfile;
    std::optional<engine::Runtime> m_runtime;
    double m_date;
    std::uint64_t m_monkeyRuns = 0;
    std::function<void()> m_frameWatcher;
};
