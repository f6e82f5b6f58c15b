#pragma once

#include <functional>

namespace engine {

class Runtime;
class Window;

/// Plays the game in a window in real time, until the window is closed, the display is lost, or SIGINT, SIGTERM,
/// SIGHUP or SIGQUIT arrives; each of those is a quit with the quit save. While the window is minimised the game is
/// paused and the loop sleeps. `a_afterFrame`, if given, is called after each frame has been shown.
void RunMainLoop(Runtime& a_runtime, Window& a_window, const std::function<void()>& a_afterFrame = {});

}  // namespace engine
