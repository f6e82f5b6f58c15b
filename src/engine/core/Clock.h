#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Game time in seconds. The host decides how long each frame is, so the same frames give the same game.
class Clock {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    /// The scaled length of this frame; inside a physics step, the step's length.
    static float Delta();
    static float UnscaledDelta();
    /// Scaled time since launch; inside a physics step, that step's time.
    static float Time();
    static double PreciseTime();
    static double UnscaledTime();
    /// Scaled time since the active scene was loaded.
    static float SceneTime();
    static std::int64_t Frame();

    static float TimeScale();
    /// Takes effect with the next frame. A negative or non-finite scale is ignored.
    static void SetTimeScale(float a_scale);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int a_framesPerSecond);

    /// The date, as seconds since 1970 UTC.
    static double UnixTime();
    static void SetDateSource(std::function<double()> a_source);

    // For the frame loop.

    /// Evens out a measured frame time: one close to a whole number of target frames snaps to it, a stall is cut.
    static double SmoothFrameTime(double a_measuredSeconds);
    static void BeginFrame(double a_unscaledSeconds);
    /// Enters the next physics step that is due, or returns false and goes back to frame time.
    static bool NextStep();
    static void MarkSceneLoaded();
    /// Keeps this frame out of the scene time, while the scene is held.
    static void HoldSceneTime();
};

}  // namespace engine
