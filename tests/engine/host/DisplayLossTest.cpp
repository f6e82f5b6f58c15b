/*
 * Checks what XGetGeometry reports about windows after their display server has died. The test
 * starts an Xvfb of its own, asks for one window's size while the server lives, kills the server
 * and asks again. The size seen earlier must come back with a failed status, while a window that
 * was not asked about before gives zeros.
 */
#include "engine/host/DisplayLoss.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

extern char** environ;

namespace {

/// A display server of the test's own, so that it can take it away.
class OwnDisplayServer {
public:
    OwnDisplayServer() {
        int numberPipe[2];
        if (pipe(numberPipe) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Xvfb writes its display number to the descriptor named after -displayfd, so the pipe's
        // write end becomes 3 in the child.
        posix_spawn_file_actions_adddup2(&actions, numberPipe[1], 3);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* arguments[] = {const_cast<char*>("Xvfb"),
                             const_cast<char*>("-displayfd"),
                             const_cast<char*>("3"),
                             const_cast<char*>("-screen"),
                             const_cast<char*>("0"),
                             const_cast<char*>("320x240x24"),
                             nullptr};
        if (posix_spawnp(&m_server, "Xvfb", &actions, nullptr, arguments, environ) != 0) m_server = 0;
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy closed, a server that dies early ends the read below instead of
        // leaving it waiting.
        close(numberPipe[1]);
        // The number comes as digits and a newline, so "99\n" gives the name ":99".
        char digit;
        while (m_server && read(numberPipe[0], &digit, 1) == 1 && digit != '\n') m_name += digit;
        close(numberPipe[0]);
        m_name = ":" + m_name;
    }
    ~OwnDisplayServer() { End(); }

    const std::string& Name() const { return m_name; }

    void End() {
        if (!m_server) return;
        kill(m_server, SIGKILL);
        // Reaps the child, so the server has ended before the next X call.
        waitpid(m_server, nullptr, 0);
        m_server = 0;
    }

private:
    pid_t m_server = 0;
    std::string m_name;
};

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
    OwnDisplayServer server;
    Display* display = XOpenDisplay(server.Name().c_str());
    ASSERT_NE(display, nullptr) << "no display server of its own at " << server.Name();
    // Xlib ends the process after an I/O error, even when this handler returns. The exit handler
    // below has to return as well for the test to go on.
    XSetIOErrorHandler([](Display*) { return 0; });
    XSetIOErrorExitHandler(
        display, [](Display*, void*) {}, nullptr);
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 120, 80, 0, 0, 0);
    const Window other = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 30, 20, 0, 0, 0);
    const Geometry shown = AskGeometry(display, window);
    ASSERT_NE(shown.m_status, 0);
    ASSERT_EQ(shown.m_width, 120u);

    server.End();
    const Geometry lost = AskGeometry(display, window);
    EXPECT_EQ(lost.m_status, 0);
    EXPECT_EQ(lost.m_width, 120u);
    EXPECT_EQ(lost.m_height, 80u);
    // This window's size was never asked for while the server lived, so there is none to give
    // back, and the 54321 must not survive either.
    const Geometry unknown = AskGeometry(display, other);
    EXPECT_EQ(unknown.m_status, 0);
    EXPECT_EQ(unknown.m_width, 0u);
    EXPECT_EQ(unknown.m_height, 0u);
    XCloseDisplay(display);
}

}  // namespace
