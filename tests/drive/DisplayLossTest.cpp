#include <X11/Xlib.h>

#include "drive/bench/MeasuredProcess.h"

namespace {

struct Geometry {
    Status m_status;
    unsigned m_width;
    unsigned m_height;
};

Geometry AskGeometry(Display* a_display, Drawable a_drawable) {
    Window root;
    int x, y;
    // What a caller's stack might hold; a failed call must not leave it for the caller to take as the size.
    unsigned width = 54321, height = 54321, border, depth;
    const Status status = XGetGeometry(a_display, a_drawable, &root, &x, &y, &width, &height, &border, &depth);
    return {status, width, height};
}

TEST(DisplayLossTest, AWindowKeepsItsSizeForTheGlDriverOnceTheDisplayHasGone) {
    // A display server of the test's own, so that it can take it away.
    MeasuredProcess server("Xvfb", {"-displayfd", "3", "-screen", "0", "320x240x24", "-nolisten", "tcp"}, {}, true);
    const std::string name = ":" + server.ReadLine(std::chrono::seconds(60));
    Display* display = XOpenDisplay(name.c_str());
    ASSERT_NE(display, nullptr) << "no display server of its own at " << name;
    XSetIOErrorHandler([](Display*) { return 0; });
    XSetIOErrorExitHandler(
        display, [](Display*, void*) {}, nullptr);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 120, 80, 0, 0, 0);
    const Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 30, 20, 0, 0, 0);
    const Geometry shown = AskGeometry(display, window);
    ASSERT_NE(shown.m_status, 0);
    ASSERT_EQ(shown.m_width, 120u);

    server.Stop();
    const Geometry lost = AskGeometry(display, window);
    EXPECT_EQ(lost.m_status, 0);
    EXPECT_EQ(lost.m_width, 120u);
    EXPECT_EQ(lost.m_height, 80u);
    const Geometry unknown = AskGeometry(display, other);
    EXPECT_EQ(unknown.m_status, 0);
    EXPECT_EQ(unknown.m_width, 0u);
    EXPECT_EQ(unknown.m_height, 0u);
    XCloseDisplay(display);
}

}  // namespace
