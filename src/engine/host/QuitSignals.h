#pragma once

#include <csignal>

namespace engine {

/// While it lives, the signals that ask a program to end (interrupt, terminate, hang-up and quit) are taken as the
/// player's quit, so that the game saves before it ends. Closing the terminal that started it sends the hang-up.
class QuitSignals {
public:
    QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;
    /// Puts back what each signal did before.
    ~QuitSignals();

    /// The signal that came since this began, or 0.
    static int Received();

private:
    static constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

    struct sigaction m_previous[std::size(kSignals)]{};
};

}  // namespace engine
