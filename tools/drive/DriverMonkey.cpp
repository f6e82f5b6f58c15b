#include <random>

#include "drive/Driver.h"
#include "engine/core/Clock.h"
#include "engine/graphics/Screen.h"

using namespace engine;

namespace {

constexpr float kShareOnTappables = 0.75f;
constexpr float kShareOfDrags = 0.2f;
constexpr float kLongestPauseSeconds = 0.6f;
constexpr float kLongestDragFrames = 40;
// Games lay their piles and boards in the middle of the screen, so half the drags end in its middle half.
constexpr float kShareOfDragsToTheMiddle = 0.5f;

}  // namespace

void Driver::Monkey(double a_seconds) {
    // A generator of its own, so that the monkey's choices do not use up the game's numbers.
    std::mt19937_64 generator(m_options.m_seed + m_monkeyRuns++);
    const auto unit = [&] { return static_cast<float>(generator() >> 40) / static_cast<float>(1 << 24); };
    const auto anywhere = [&] {
        const float x = unit();
        return Screen::ToWindow(Vec2(x, unit()) * Screen::Size());
    };
    const auto middle = [&] {
        const float x = 0.25f + 0.5f * unit();
        return Screen::ToWindow(Vec2(x, 0.25f + 0.5f * unit()) * Screen::Size());
    };
    const auto target = [&] {
        const auto tappables = ScreenSurvey::Tappables();
        if (tappables.empty() || unit() >= kShareOnTappables) return anywhere();
        return Screen::ToWindow(tappables[generator() % tappables.size()].m_point);
    };

    const double end = Clock::UnscaledTime() + a_seconds;
    while (Clock::UnscaledTime() < end && !m_log.HasErrors()) {
        const Vec2 from = target();
        if (unit() < kShareOfDrags) {
            const Vec2 to = unit() < kShareOfDragsToTheMiddle ? middle() : anywhere();
            Drag(from, to, 1 + static_cast<int>(unit() * kLongestDragFrames));
        } else {
            Tap(from);
        }
        // Squared, so that bursts of taps are common.
        const float pause = unit();
        Wait(pause * pause * kLongestPauseSeconds);
    }
}
