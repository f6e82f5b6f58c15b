#pragma once

namespace engine {

class Runtime;
class Window;

/// Plays the game in a window in real time, until the window is closed or SIGINT or SIGTERM arrives.
/// While the window is minimised the game is paused and the loop sleeps.
void RunMainLoop(Runtime& a_runtime, Window& a_window);

}  // namespace engine
