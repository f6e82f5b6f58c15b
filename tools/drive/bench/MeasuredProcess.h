#pragma once

#include <sys/types.h>
#include <chrono>
#include <map>
#include <string>
#include <vector>

/// A program started afresh, as a player's desktop starts it, that reports its moments on a pipe of its own: see
/// engine/host/MomentReport.h. Its standard output goes to the bench's standard error, so that it cannot mix with the
/// bench's table. It is killed if it is still running when this object dies.
class MeasuredProcess {
public:
    using TimePoint = std::chrono::steady_clock::time_point;

    /// `a_environment` is laid over this process's own; an empty value removes that variable. With
    /// `a_isQuiet`, what the program prints is thrown away. Throws DriveError.
    MeasuredProcess(const std::string& a_program, const std::vector<std::string>& a_arguments,
                    const std::map<std::string, std::string>& a_environment, bool a_isQuiet = false);
    MeasuredProcess(const MeasuredProcess&) = delete;
    MeasuredProcess& operator=(const MeasuredProcess&) = delete;
    ~MeasuredProcess();

    /// Just before the program was started.
    TimePoint StartedAt() const { return m_startedAt; }
    /// The next line that the program reports. Throws DriveError when it ends or says nothing in time.
    std::string ReadLine(std::chrono::duration<double> a_patience);
    /// Reads reports until the named moment, and returns when it came, by the program's own account.
    TimePoint WaitFor(const std::string& a_moment, std::chrono::duration<double> a_patience);
    /// The most memory that the program has held in RAM so far.
    double PeakMebibytes() const;
    /// Asks it to quit, as the desktop does, and waits until it has. Throws DriveError unless it ends well.
    void Stop();

private:
    pid_t m_process = -1;
    int m_reports = -1;
    std::string m_unread;
    TimePoint m_startedAt;
};
