#include "engine/host/Window.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include <SDL2/SDL.h>
#include <fmt/format.h>

#include "engine/core/RunLocal.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Screen.h"
#include "engine/host/DisplayLoss.h"

namespace engine {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.92f;
constexpr Vec2i kSmallestSize{180, 320};

[[noreturn]] void Fail(std::string_view a_problem) {
    throw WindowError(fmt::format("{} ({})", a_problem, SDL_GetError()));
}

/// A video driver that shows nothing.
bool IsUnseen(const char* a_driver) {
    const std::string_view driver = a_driver ? a_driver : "";
    return driver == kOffscreenDriver || driver == "dummy";
}

/// With no display SDL falls back on a driver that shows nothing, which is only right when it was asked for.
bool IsUnseenByAccident() {
    return IsUnseen(SDL_GetCurrentVideoDriver()) && !SDL_getenv("SDL_VIDEODRIVER");
}

Vec2i SizeForDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen::Size();
    return Screen::Size() * std::min(1.0f, kDesktopShare * static_cast<float>(desktop.h) / Screen::kHeight);
}

void RequestContextFormat() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
}

/// Marks every library loaded so far to stay loaded when it is closed.
void KeepLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* a_library, size_t, void*) {
            if (a_library->dlpi_name && *a_library->dlpi_name) {
                dlopen(a_library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}

}  // namespace

Window::Window(Mode a_mode, const std::string& a_title, Vec2i a_size) {
    try {
        Open(a_mode, a_title, a_size);
    } catch (const WindowError&) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(Mode a_mode, const std::string& a_title, Vec2i a_size) {
    const bool isVisible = a_mode == Mode::Visible;
    // Signals are not turned into events: offscreen nobody reads events, and the main loop takes them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!isVisible) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
        // Wayland cannot be reached without that folder, and trying prints a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    }
    // Probing for a compositor without its runtime folder makes that library print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    if (isVisible && IsUnseenByAccident()) throw WindowError("There is no display to open a window on");

    RequestContextFormat();
    if (a_size.x <= 0 || a_size.y <= 0) a_size = SizeForDesktop();
    m_window = SDL_CreateWindow(a_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, a_size.x, a_size.y,
                                SDL_WINDOW_OPENGL | (isVisible ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_HIDDEN));
    if (m_window) m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) Fail("OpenGL ES 3 is not available");
    if (!isVisible) return;
    DisplayLoss::Watch(m_window);
    SDL_SetWindowMinimumSize(m_window, kSmallestSize.x, kSmallestSize.y);
    SDL_GL_SetSwapInterval(1);
}

void Window::Close() {
    // Closing talks to the display, and on a broken connection that SDL holds besides the window's, the display
    // library would end the process.
    if (DisplayLoss::HasHappened()) return;
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window* Window::s_offscreen = nullptr;

void Window::RequireContext() {
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext()) return;
    if (s_offscreen) return;
    s_offscreen = new Window(Mode::Offscreen, "", Screen::Size());
    // Closing it at the end stops the GL driver's drawing threads, so that the process ends with none of them still
    // running; its libraries stay loaded, so that what the driver keeps to the end can still be told by its name.
    KeepLoadedLibraries();
    std::atexit([] { delete std::exchange(s_offscreen, nullptr); });
}

Vec2i Window::Size() const {
    Vec2i size;
    SDL_GetWindowSize(m_window, &size.x, &size.y);
    return size;
}

void Window::DrawFrame() {
    Screen::SetWindowSize(Size());
    SDL_ShowCursor(Screen::IsPointerVisible() ? SDL_ENABLE : SDL_DISABLE);
    RunLocal<Renderer>().DrawFrame();
    RunLocal<Renderer>().KeepWindowFrame();
    SDL_GL_SwapWindow(m_window);
}

void ShowAlert(const std::string& a_title, const std::string& a_message) {
    if (IsUnseen(SDL_getenv("SDL_VIDEODRIVER"))) return;
    // SDL shows it through zenity, or else through X with its core fonts; with neither, the caller's console line is
    // all there is.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, a_title.c_str(), a_message.c_str(), nullptr);
}

}  // namespace engine
