#include "engine/host/DisplayLoss.h"

#include <unistd.h>

#include <atomic>
#include <string_view>

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace engine {
namespace {

std::atomic<bool> s_isLost = false;
std::atomic<bool> s_isClosing = false;

/// Called by the display library once a connection has broken, in place of ending the process. Returning leaves the
/// connection marked as broken, and the library's calls on it return at once from then on.
void KeepRunning(Display*, void*) {
    s_isLost = true;
    if (!s_isClosing) return;
    constexpr std::string_view kLine = "warning: The display went while the game closed; it had saved.\n";
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, kLine.data(), kLine.size());
    _exit(0);
}

/// The library calls this first, for every connection, and then the connection's handler above. Its own would print
/// a line of its own.
int NoteBrokenConnection(Display* a_display) {
    s_isLost = true;
    XSetIOErrorExitHandler(a_display, KeepRunning, nullptr);
    return 0;
}

}  // namespace

void DisplayLoss::Watch(SDL_Window* a_window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(a_window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    s_isLost = false;
    XSetIOErrorHandler(NoteBrokenConnection);
    XSetIOErrorExitHandler(info.info.x11.display, KeepRunning, nullptr);
}

bool DisplayLoss::HasHappened() {
    return s_isLost;
}

void DisplayLoss::MarkClosing() {
    s_isClosing = true;
}

}  // namespace engine
