// The least that a game's process does to show its first frame: a window with an OpenGL ES 3 context, cleared and
// shown at the game's frame rate until it is closed. The benchmark starts it beside the game, the same way, so that
// what the game costs can be told from what the window, the GL and the process itself cost.

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

namespace {

constexpr int kDefaultWidth = 750;
constexpr int kDefaultHeight = 1334;
constexpr auto kFrameInterval = std::chrono::microseconds(16'667);

/// The same line as the game's report of its first frame, on the descriptor that SORUNA_REPORT_FD names.
void ReportFirstFrame() {
    const char* descriptor = std::getenv("SORUNA_REPORT_FD");
    if (!descriptor) return;
    const auto nanoseconds =
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    char line[64];
    const int length =
        std::snprintf(line, sizeof line, "first-frame %lld\n", static_cast<long long>(nanoseconds.count()));
    [[maybe_unused]] const ssize_t written = write(std::atoi(descriptor), line, static_cast<std::size_t>(length));
}

}  // namespace

int main(int a_count, char** a_arguments) {
    int width = kDefaultWidth, height = kDefaultHeight;
    if (a_count > 1 && std::sscanf(a_arguments[1], "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "usage: soruna-bare-window [WIDTHxHEIGHT]\n");
        return 2;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "soruna-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_OPENGL);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "soruna-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(1);

    bool isFirstFrame = true;
    auto deadline = std::chrono::steady_clock::now();
    for (bool isQuitting = false; !isQuitting;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) isQuitting = isQuitting || event.type == SDL_QUIT;
        glClearColor(0.2f, 0.1f, 0.2f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (isFirstFrame) ReportFirstFrame();
        isFirstFrame = false;
        deadline = std::max(deadline + kFrameInterval, std::chrono::steady_clock::now());
        std::this_thread::sleep_until(deadline);
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
