#include "engine/host/DisplayLoss.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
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

namespace {

/// The last geometry that the display gave for a drawable.
struct Geometry {
    Drawable m_drawable = 0;
    Window m_root = 0;
    int m_x = 0;
    int m_y = 0;
    unsigned m_width = 0;
    unsigned m_height = 0;
    unsigned m_border = 0;
    unsigned m_depth = 0;
};

std::mutex s_geometryLock;
Geometry s_lastGeometry;

}  // namespace

/// Stands in for the display library's own, which the GL driver asks for the window's size before drawing each frame.
/// On a broken connection that call fails and leaves what it was given to fill as it was, and the driver, which does
/// not look at the result, takes that stack garbage for the window's new size and draws past the end of its buffers.
/// A failed call here fills in the last geometry the display gave for that drawable (nothing, for another), so that
/// the frame is drawn as before and the game goes on to save and quit.
extern "C" Status XGetGeometry(Display* a_display, Drawable a_drawable, Window* a_root, int* a_x, int* a_y,
                               unsigned* a_width, unsigned* a_height, unsigned* a_border, unsigned* a_depth) {
    using Real = Status (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "XGetGeometry"));
    const Status status = real(a_display, a_drawable, a_root, a_x, a_y, a_width, a_height, a_border, a_depth);
    const std::lock_guard lock(s_geometryLock);
    if (status) {
        s_lastGeometry = {a_drawable, *a_root, *a_x, *a_y, *a_width, *a_height, *a_border, *a_depth};
        return status;
    }
    const Geometry known = s_lastGeometry.m_drawable == a_drawable ? s_lastGeometry : Geometry{};
    *a_root = known.m_root;
    *a_x = known.m_x;
    *a_y = known.m_y;
    *a_width = known.m_width;
    *a_height = known.m_height;
    *a_border = known.m_border;
    *a_depth = known.m_depth;
    return status;
}
