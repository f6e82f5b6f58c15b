// Coverage-guided fuzzing of the command dispatcher: each input is a few lines, each run as one of the game's text
// commands, with some frames after it. A failure inside a component, or a crash, is a finding; a refusal is not.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

#include "drive/Driver.h"
#include "engine/core/Core.h"

namespace {

constexpr int kMostLines = 6;
constexpr int kInputsPerLaunch = 2000;
constexpr std::size_t kRememberedLines = 60;

/// Never destroyed at exit: the run-wide statics may already be gone then.
Driver* s_game = nullptr;
int s_inputs = 0;
/// The lines run since the launch, newest last: a finding may need some of them before it.
std::deque<std::string> s_history;

void Launch() {
    delete s_game;
    s_game = new Driver(Driver::Options{});
    s_game->WaitScene("Logo");
    s_game->Command("Language INT");
    s_history.clear();
}

[[noreturn]] void Report(const std::string& a_what) {
    std::fprintf(stderr, "FINDING: %s\nLines since the launch, oldest first:\n", a_what.c_str());
    for (const std::string& line : s_history) std::fprintf(stderr, "  %s\n", line.c_str());
    std::abort();
}

/// A refusal is logged in plain words; a failure inside a component is logged with "Type on 'node'".
void CheckLog() {
    for (const std::string& error : s_game->Logged().TakeErrors()) {
        if (error.find(" on '") != std::string::npos) Report(error);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* a_data, std::size_t a_size) {
    if (!s_game || ++s_inputs % kInputsPerLaunch == 0) Launch();
    const std::string text(reinterpret_cast<const char*>(a_data), a_size);
    std::size_t start = 0;
    for (int line = 0; line < kMostLines && start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string command = text.substr(start, end - start);
        start = end + 1;
        // They take no arguments, and much time: the random fuzz leaves them out too.
        if (command.starts_with("ScreenShot") || command.starts_with("Share")) continue;
        s_history.push_back(command);
        if (s_history.size() > kRememberedLines) s_history.pop_front();
        try {
            s_game->Command(command);
            s_game->RunFrames(static_cast<int>(command.size() % 5));
        } catch (const DriveError&) {
            // No command by that name, or an error the game logged: the log check below tells them apart.
        }
        CheckLog();
    }
    return 0;
}
