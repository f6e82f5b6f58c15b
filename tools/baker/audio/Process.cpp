/*
 * Runs a program to its end and reads its output back from a log in the scratch folder. The call
 * blocks meanwhile, and each run overwrites the log, so runs at the same time need separate
 * folders.
 */
#include "baker/audio/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "engine/data/Yaml.h"

namespace baker {

std::string RunProgram(std::vector<std::string> a_command, const std::filesystem::path& a_scratch) {
    const std::filesystem::path logFile = a_scratch / "output.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Must follow the opening of the log, as actions run in order. Sharing one descriptor keeps
    // the two streams from overwriting each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    std::vector<char*> arguments;
    arguments.reserve(a_command.size() + 1);
    // These point into a_command, which must stay unchanged until the spawn.
    for (std::string& word : a_command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    // Returns its error number rather than setting errno.
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("cannot start " + a_command[0] + ": " + std::strerror(error));

    int status = 0;
    const bool succeeded = waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::string output = engine::ReadWholeFile(logFile);
    if (!succeeded) throw std::runtime_error(a_command[0] + " failed: " + output);
    return output;
}

}  // namespace baker
