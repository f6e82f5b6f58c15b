#pragma once

#include <stdexcept>
#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace engine {

/// There is no display or no OpenGL ES 3. The message is one line, fit to show as it is.
struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The process's one window and its GL context. It has to outlive the run, whose textures live in that context.
class Window {
public:
    enum class Mode { Visible, Offscreen };

    /// A size of zero takes the largest portrait window that fits the desktop. Throws WindowError.
    Window(Mode a_mode, const std::string& a_title, Vec2i a_size = {0, 0});
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Opens an offscreen window for the rest of the process unless one is open already. Throws WindowError.
    static void RequireContext();

    /// In the pixels that mouse events use.
    Vec2i Size() const;

    /// Tells Screen the window's size, draws the scene and shows it.
    void DrawFrame();

private:
    void Open(Mode a_mode, const std::string& a_title, Vec2i a_size);
    void Close();

    /// Never closed: textures may be freed as late as the end of the process. A member, so that the optimiser keeps
    /// the pointer and a leak check sees that it is still held.
    static Window* s_offscreen;

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

/// Tells the player in a small window of its own, and returns when they close it: for what stops the game before its
/// own window can say it. Where no window could be seen (no display, or the offscreen or dummy driver asked for), it
/// shows nothing.
void ShowAlert(const std::string& a_title, const std::string& a_message);

}  // namespace engine
