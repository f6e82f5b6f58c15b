#include "engine/host/QuitSignals.h"

namespace engine {
namespace {

volatile std::sig_atomic_t s_received = 0;

void Receive(int a_signal) {
    s_received = a_signal;
}

}  // namespace

QuitSignals::QuitSignals() {
    s_received = 0;
    struct sigaction action {};
    action.sa_handler = Receive;
    sigemptyset(&action.sa_mask);
    // A system call that the signal interrupts goes on: the loop looks at the flag between frames.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &m_previous[i]);
}

QuitSignals::~QuitSignals() {
    for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &m_previous[i], nullptr);
}

int QuitSignals::Received() {
    return s_received;
}

}  // namespace engine
