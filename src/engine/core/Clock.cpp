/*
 * Keeps frame time, unscaled time and physics step time in one State reached through RunLocal.
 * Each frame needs BeginFrame first, then NextStep until it returns false, which lets fixed steps
 * catch up with scaled time; stopping sooner would leave the clock on step time. Inside a step
 * Delta and PreciseTime switch to the step's values, and Time and SceneTime follow because they
 * build on PreciseTime.
 */
#include "engine/core/Clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/core/RunLocal.h"

namespace engine {
namespace {

constexpr double kStep = 1.0 / 60.0;
constexpr double kLongestFrame = 0.1;
constexpr double kSnapTolerance = 0.2;
// At a time scale of 10, a 0.1 s frame makes 60 steps due: 32 run and the oldest 28 are dropped.
constexpr double kMostStepsPerFrame = 32;
// Frame and step times are summed separately, so without this slack rounding could push a due step
// into the next frame.
constexpr double kRounding = 1e-6;

struct State {
    double m_time = 0;
    double m_unscaledTime = 0;
    double m_stepTime = 0;
    double m_sceneStart = 0;
    double m_frameTime = 0;
    float m_delta = 0;
    float m_unscaledDelta = 0;
    float m_timeScale = 1;
    int m_targetFrameRate = 60;
    std::int64_t m_frame = 0;
    bool m_isInStep = false;
    std::function<double()> m_dateSource;
};

State& Now() {
    return RunLocal<State>();
}

}  // namespace

float Clock::Delta() {
    return Now().m_isInStep ? kStepSeconds : Now().m_delta;
}
float Clock::UnscaledDelta() {
    return Now().m_unscaledDelta;
}
float Clock::Time() {
    return static_cast<float>(PreciseTime());
}
double Clock::PreciseTime() {
    return Now().m_isInStep ? Now().m_stepTime : Now().m_time;
}
double Clock::UnscaledTime() {
    return Now().m_unscaledTime;
}
float Clock::SceneTime() {
    // Steps lag behind the frame time that MarkSceneLoaded records, so inside a step the
    // difference can be negative.
    return static_cast<float>(std::max(0.0, PreciseTime() - Now().m_sceneStart));
}
std::int64_t Clock::Frame() {
    return Now().m_frame;
}
float Clock::TimeScale() {
    return Now().m_timeScale;
}
int Clock::TargetFrameRate() {
    return Now().m_targetFrameRate;
}

void Clock::SetTimeScale(float a_scale) {
    if (std::isfinite(a_scale) && a_scale >= 0) Now().m_timeScale = a_scale;
}

void Clock::SetTargetFrameRate(int a_framesPerSecond) {
    if (a_framesPerSecond > 0) Now().m_targetFrameRate = a_framesPerSecond;
}

double Clock::UnixTime() {
    if (Now().m_dateSource) return Now().m_dateSource();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::SetDateSource(std::function<double()> a_source) {
    Now().m_dateSource = std::move(a_source);
}

double Clock::SmoothFrameTime(double a_measuredSeconds) {
    const double frames = a_measuredSeconds * TargetFrameRate();
    const double whole = std::max(1.0, std::round(frames));
    // At 60 frames per second, 0.0175 s is 1.05 frames and becomes 1/60 s; 0.025 s is 1.5 frames,
    // too far from 2, and stays as measured.
    const double seconds = std::abs(frames - whole) <= kSnapTolerance ? whole / TargetFrameRate() : a_measuredSeconds;
    return std::clamp(seconds, 0.0, kLongestFrame);
}

void Clock::BeginFrame(double a_unscaledSeconds) {
    State& state = Now();
    const double scaled = a_unscaledSeconds * state.m_timeScale;
    ++state.m_frame;
    state.m_unscaledTime += a_unscaledSeconds;
    state.m_time += scaled;
    state.m_frameTime = scaled;
    state.m_unscaledDelta = static_cast<float>(a_unscaledSeconds);
    state.m_delta = static_cast<float>(scaled);
    state.m_stepTime = std::max(state.m_stepTime, state.m_time - kMostStepsPerFrame * kStep);
}

bool Clock::NextStep() {
    State& state = Now();
    const double next = state.m_stepTime + kStep;
    // At extreme times a step no longer changes the sum, and the loop would never end.
    state.m_isInStep = next <= state.m_time + kRounding && next > state.m_stepTime;
    if (state.m_isInStep) state.m_stepTime = next;
    return state.m_isInStep;
}

void Clock::MarkSceneLoaded() {
    Now().m_sceneStart = Now().m_time;
}

void Clock::HoldSceneTime() {
    // Moves the start by what BeginFrame just added, so call it after BeginFrame, once per held
    // frame.
    Now().m_sceneStart += Now().m_frameTime;
}

}  // namespace engine
