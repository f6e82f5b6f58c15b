#pragma once

#include <functional>

namespace engine {

class Runtime;
class Window;

/// Plays the game in a window in real time, until the window is closed or SIGINT or SIGTERM arrives.
/// While the window is minimised the game is paused and the loop sleeps. `a_afterFrame`, if given, is called after
/// each frame has been shown.
void RunMainLoop(Runtime& a_runtime, Window& a_window, const std::function<void()>& a_afterFrame = {});

}  // namespace engine
