/*
 * Turns SDL events into queued input and runs the game's frames at the target rate until something
 * asks it to quit. Each turn of the loop empties the event queue before it runs a frame, so a
 * frame sees the input that came before it. Minimising switches the loop from running frames to
 * waiting for events. Once the loop ends, the runtime is told to quit while the window still
 * exists.
 */
#include "engine/host/MainLoop.h"

#include <SDL.h>
#include <cctype>
#include <chrono>
#include <thread>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/host/DisplayLoss.h"
#include "engine/host/MomentReport.h"
#include "engine/host/QuitSignals.h"
#include "engine/host/Runtime.h"
#include "engine/host/Window.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

using WallClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

/// A signal does not wake SDL's wait, so a sleeping game looks up this often.
constexpr int kMinimisedPollMilliseconds = 250;

class MainLoop {
public:
    MainLoop(Runtime& a_runtime, Window& a_window, const std::function<void()>& a_afterFrame)
        : m_runtime(a_runtime), m_window(a_window), m_afterFrame(a_afterFrame) {}

    void Run() {
        // Lives until Run returns, so a further signal during the quit save only sets the flag
        // again and does not end the process halfway through.
        const QuitSignals signals;
        while (!IsQuitting()) {
            SDL_Event event;
            // Only a minimised loop waits here; otherwise the sleep at the end of RunFrame sets
            // the pace. The event that ends the wait is already off the queue, so it is handled
            // here before the rest are drained.
            if (m_isMinimised && SDL_WaitEventTimeout(&event, kMinimisedPollMilliseconds)) Handle(event);
            while (!IsQuitting() && SDL_PollEvent(&event)) Handle(event);
            if (!m_isMinimised && !IsQuitting()) RunFrame();
        }
        if (const int signal = QuitSignals::Received()) Log::Info("Quitting on signal {}", signal);
        if (DisplayLoss::HasHappened()) Log::Warning("The display has gone; the game saves and ends.");
        // The save has to come before MarkClosing: from that call on, a breaking display ends the
        // process at once, and a save still under way would be lost.
        m_runtime.Quit();
        DisplayLoss::MarkClosing();
    }

private:
    /// A lost display reads no more events and shows no more frames, so it ends the game as closing the window does.
    bool IsQuitting() const { return m_isQuitting || QuitSignals::Received() || DisplayLoss::HasHappened(); }

    void RunFrame() {
        const WallClock::time_point start = WallClock::now();
        const double seconds = Clock::SmoothFrameTime(Duration(start - std::exchange(m_lastFrame, start)).count());
        // Stays false when the runtime passes over the drawing, as it can while a scene is being
        // built, so such a frame is not reported as the first one shown.
        bool isDrawn = false;
        m_runtime.RunFrame(seconds, [&] {
            m_window.DrawFrame();
            isDrawn = true;
        });
        if (isDrawn && !std::exchange(m_hasShownFrame, true)) ReportMoment("first-frame");
        if (m_afterFrame) m_afterFrame();

        // Counting from the last deadline keeps the rate exact; a late frame does not make the next ones hurry.
        const auto interval = std::chrono::duration_cast<WallClock::duration>(Duration(1.0 / Clock::TargetFrameRate()));
        // At 50 frames a second the interval is 20 ms. With the last deadline at 100, a frame done
        // at 110 sleeps until 120; one done at 135 moves the deadline to 135 and does not sleep,
        // and the next is due at 155.
        m_deadline = std::max(m_deadline + interval, WallClock::now());
        std::this_thread::sleep_until(m_deadline);
    }

    void Handle(const SDL_Event& a_event) {
        switch (a_event.type) {
            case SDL_QUIT: m_isQuitting = true; break;
            case SDL_WINDOWEVENT: HandleWindow(a_event.window); break;
            case SDL_MOUSEMOTION: Input::QueueMove(ToScreen(a_event.motion.x, a_event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: HandleButton(a_event.button); break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: HandleKey(a_event.key); break;
            default: break;
        }
    }

    void HandleWindow(const SDL_WindowEvent& a_event) {
        const bool isBack = a_event.event == SDL_WINDOWEVENT_RESTORED || a_event.event == SDL_WINDOWEVENT_MAXIMIZED;
        if (a_event.event != SDL_WINDOWEVENT_MINIMIZED && !isBack) return;
        // Drops an event that changes nothing, such as maximising a window that was not minimised,
        // so the runtime hears of each pause and each return once.
        if (m_isMinimised == !isBack) return;
        m_isMinimised = !isBack;
        m_runtime.SetPaused(m_isMinimised);
        // Without this the first frame after a return would count the whole time spent minimised
        // as its own length.
        m_lastFrame = WallClock::now();
    }

    static void HandleButton(const SDL_MouseButtonEvent& a_event) {
        if (a_event.button != SDL_BUTTON_LEFT) return;
        if (a_event.state == SDL_PRESSED) return Input::QueuePress(ToScreen(a_event.x, a_event.y));
        // The release carries no position, so the pointer is first moved to where the button came
        // up.
        Input::QueueMove(ToScreen(a_event.x, a_event.y));
        Input::QueueRelease();
    }

    static void HandleKey(const SDL_KeyboardEvent& a_event) {
        if (a_event.repeat) return;
        std::string name = SDL_GetKeyName(a_event.keysym.sym);
        // The cast matters: std::tolower is undefined for negative values, which a plain char can
        // hold in a name outside ASCII.
        for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        Input::QueueKey(name, a_event.state == SDL_PRESSED);
    }

    static glm::vec2 ToScreen(int a_x, int a_y) { return Screen::FromWindow(glm::vec2(a_x, a_y)); }

    Runtime& m_runtime;
    Window& m_window;
    const std::function<void()>& m_afterFrame;
    WallClock::time_point m_lastFrame = WallClock::now();
    // Starts from m_lastFrame, so it must stay declared after it.
    WallClock::time_point m_deadline = m_lastFrame;
    bool m_hasShownFrame = false;
    bool m_isMinimised = false;
    bool m_isQuitting = false;
};

}  // namespace

void RunMainLoop(Runtime& a_runtime, Window& a_window, const std::function<void()>& a_afterFrame) {
    MainLoop(a_runtime, a_window, a_afterFrame).Run();
}

}  // namespace engine
