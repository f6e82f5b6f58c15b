/*
 * Reads the command line, then sets up the window, the runtime and the sound device in Play and
 * runs the main loop. A standard exception from any of these steps ends in one of main's handlers,
 * with exit code 1.
 */
#include <cstdio>
#include <random>

#include "app/ComponentTypes.h"
#include "app/DeveloperTour.h"
#include "app/Installation.h"
#include "engine/audio/Mixer.h"
#include "engine/host/CommandLine.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Runtime.h"
#include "engine/host/Window.h"
#include "engine/services/Services.h"

using namespace engine;

namespace {

void Play(const std::string& a_profile, Vec2i a_size) {
    // The types go in before LoadFirstScene, since scene data can name them.
    RegisterAllTypes();
    // Built before the runtime, so it is destroyed after it.
    Window window(Window::Mode::Visible, "Soruna", a_size);
    Runtime runtime({.m_assetFolders = Installation::AssetFolders(),
                     .m_profileFolder = a_profile,
                     .m_seed = std::random_device()(),
                     .m_opensDesktop = true});
    Mixer::Instance().OpenDevice();
    runtime.LoadFirstScene();
    // A malformed tour throws here, with the window already open, and ends in main's general
    // handler.
    std::optional<DeveloperTour> tour = DeveloperTour::FromEnvironment();
    RunMainLoop(runtime, window, [&] {
        if (tour) tour->AfterFrame();
    });
}

}  // namespace

int main(int a_count, char** a_arguments) try {
    std::string profile;
    Vec2i size{};
    CommandLine commandLine("soruna", "Soruna: a battle, a dash and a parlour of games. The mouse is your finger.");
    commandLine.AddText("--profile", "DIR", profile, "Keep the save in this folder instead of your data folder");
    commandLine.AddSize("--size", size, "The window's size in pixels");
    commandLine.AddVersion("Soruna " + Installation::Version());
    // This tests whether there is a code, not its value, so an exit code of 0 also ends the
    // program here.
    if (const std::optional<int> exitCode = commandLine.Parse(a_count, a_arguments)) return *exitCode;

    Play(profile, size);
    return 0;
} catch (const ProfileInUse& error) {
    // Started from a desktop menu, the player sees no console: the game's window has already gone.
    std::fprintf(stderr, "soruna: %s\n", error.what());
    // The path comes from the exception because main's own locals are out of scope in the handlers
    // of a function try block.
    ShowAlert("Soruna",
              "Soruna is already running with the save in\n" + error.Profile().string() +
                  "\n\nOnly one copy can play on a save at a time.\nThis one closes and leaves the save as it is.");
    return 1;
} catch (const std::exception& error) {
    std::fprintf(stderr, "soruna: %s\n", error.what());
    return 1;
}
