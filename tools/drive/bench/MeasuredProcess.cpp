/*
 * Starts a program with one end of a pipe on a fixed descriptor, reads lines of text from the
 * other end, and turns them into times and errors. The constructor spawns the child, WaitFor draws
 * its lines through ReadLine, and bytes read beyond a line stay in m_unread for the next call. A
 * positive m_process means that the child still has to be reaped, which either Stop or the
 * destructor does. PeakMebibytes has to be asked before Stop, which forgets the process id.
 */
#include "drive/bench/MeasuredProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>
#include <thread>

#include <fmt/format.h>

#include "drive/Driver.h"

extern char** environ;

namespace {

/// The descriptor on which the program finds its end of the pipe.
constexpr int kReportDescriptor = 3;
constexpr auto kPatienceToQuit = std::chrono::seconds(20);
constexpr auto kQuitPoll = std::chrono::milliseconds(20);

// Variables named in a_changes are left out of the copy first and then added with their new
// values, so that no name comes twice. With {"A": "", "B": "2"} laid over A=1, B=1 and C=1, the
// result is C=1, B=2.
std::vector<std::string> Environment(const std::map<std::string, std::string>& a_changes) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        if (!a_changes.contains(std::string(text.substr(0, text.find('='))))) entries.emplace_back(text);
    }
    for (const auto& [name, value] : a_changes) {
        if (!value.empty()) entries.push_back(name + "=" + value);
    }
    return entries;
}

// The pointers lead into the strings of a_texts, which must therefore neither change nor die while
// they are in use. The null at the end is how the spawn call finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& a_texts) {
    std::vector<char*> pointers;
    for (std::string& text : a_texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

MeasuredProcess::MeasuredProcess(const std::string& a_program, const std::vector<std::string>& a_arguments,
                                 const std::map<std::string, std::string>& a_environment, bool a_isQuiet) {
    std::array<int, 2> pipe{};
    // Close-on-exec keeps both original ends out of the child. If it held a spare writing end, a
    // process that it leaves behind could keep the pipe open.
    if (pipe2(pipe.data(), O_CLOEXEC) != 0) throw DriveError("cannot make a pipe to " + a_program);
    m_reports = pipe[0];

    std::vector<std::string> arguments{a_program};
    arguments.insert(arguments.end(), a_arguments.begin(), a_arguments.end());
    std::vector<std::string> environment = Environment(a_environment);
    std::vector<char*> argumentPointers = Pointers(arguments);
    std::vector<char*> environmentPointers = Pointers(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy onto a fixed number is left open across the start of the program; the original closes.
    posix_spawn_file_actions_adddup2(&actions, pipe[1], kReportDescriptor);
    // The actions run in the order in which they are added, so standard error is copied from
    // standard output once that already leads to /dev/null.
    if (a_isQuiet) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    } else {
        posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);
    }
    // Taken before the spawn, so that the cost of starting the process counts in what is measured
    // from here.
    m_startedAt = std::chrono::steady_clock::now();
    const int error = posix_spawnp(&m_process, a_program.c_str(), &actions, nullptr, argumentPointers.data(),
                                   environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a writing end, read would never come to the end of the pipe, and the
    // death of the child would look like silence.
    close(pipe[1]);
    // The spawn call returns its error instead of setting errno. The destructor does not run for a
    // constructor that throws, so the reading end is closed by hand.
    if (error != 0) {
        close(m_reports);
        throw DriveError(fmt::format("cannot start {}: {}", a_program, std::strerror(error)));
    }
}

MeasuredProcess::~MeasuredProcess() {
    // After Stop the id is -1, which kill would take to mean every process it may signal. The
    // waitpid after the kill keeps a zombie from staying behind.
    if (m_process > 0) {
        kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }
    close(m_reports);
}

std::string MeasuredProcess::ReadLine(std::chrono::duration<double> a_patience) {
    const auto deadline = std::chrono::steady_clock::now() + a_patience;
    // A line already in m_unread is returned without a look at the clock, even when no patience is
    // left. One read may bring several lines or part of one: from "a 5\nb 7\n" the call returns "a
    // 5" and keeps "b 7\n".
    for (std::size_t end; (end = m_unread.find('\n')) == std::string::npos;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd reports{m_reports, POLLIN, 0};
        // Less than a whole millisecond left is cut to 0 and counts as too late; a negative
        // timeout would make poll wait for ever.
        if (left.count() <= 0 || poll(&reports, 1, static_cast<int>(left.count())) == 0) {
            throw DriveError("a measured process said nothing in time");
        }
        std::array<char, 256> buffer{};
        const ssize_t count = read(m_reports, buffer.data(), buffer.size());
        if (count <= 0) throw DriveError("a measured process ended before it reported");
        m_unread.append(buffer.data(), static_cast<std::size_t>(count));
    }
    const std::size_t end = m_unread.find('\n');
    std::string line = m_unread.substr(0, end);
    m_unread.erase(0, end + 1);
    return line;
}

MeasuredProcess::TimePoint MeasuredProcess::WaitFor(const std::string& a_moment,
                                                    std::chrono::duration<double> a_patience) {
    // One deadline covers all the lines, so a chatty program cannot stretch the wait. Lines about
    // other moments are dropped, which means that moments must be awaited in the order in which
    // they are reported.
    const auto deadline = std::chrono::steady_clock::now() + a_patience;
    while (true) {
        const std::string line = ReadLine(deadline - std::chrono::steady_clock::now());
        // The space belongs to the match: waiting for "load" must not stop at "loaded 5".
        if (!line.starts_with(a_moment + " ")) continue;
        const std::string_view count = std::string_view(line).substr(a_moment.size() + 1);
        long long nanoseconds = 0;
        if (std::from_chars(count.data(), count.data() + count.size(), nanoseconds).ec != std::errc()) {
            throw DriveError("a measured process reported '" + line + "'");
        }
        // The number is taken as nanoseconds on the steady clock, so it can be set against
        // StartedAt: on Linux processes share that clock.
        return TimePoint(std::chrono::nanoseconds(nanoseconds));
    }
}

double MeasuredProcess::PeakMebibytes() const {
    std::ifstream status(fmt::format("/proc/{}/status", m_process));
    for (std::string line; std::getline(status, line);) {
        double kibibytes = 0;
        // Lines that do not begin with VmHWM leave the scan without a match. The kernel's kB are
        // units of 1024 bytes, so 204800 kB gives 200.
        if (std::sscanf(line.c_str(), "VmHWM: %lf kB", &kibibytes) == 1) return kibibytes / 1024;
    }
    throw DriveError("cannot read the memory of a measured process");
}

void MeasuredProcess::Stop() {
    kill(m_process, SIGTERM);
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + kPatienceToQuit;
    // Zero means that the child is still running. If the patience runs out, m_process keeps its
    // id, and the destructor kills the child.
    while (waitpid(m_process, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) throw DriveError("a measured process did not quit");
        std::this_thread::sleep_for(kQuitPoll);
    }
    // The child has been reaped and its id may be given to another process, so it is forgotten
    // before the status can throw. Death by a signal, SIGTERM included, counts as a failure.
    m_process = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw DriveError("a measured process failed");
}
