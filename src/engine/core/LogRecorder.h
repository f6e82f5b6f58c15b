#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

/// Takes over the log while it lives, and keeps what is written.
class LogRecorder {
public:
    LogRecorder()
        : m_previous(Log::SetSink([this](Log::Level a_level, const std::string& a_text) {
              (a_level == Log::Level::Error ? m_errors : m_notes).push_back(a_text);
          })) {}
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;
    ~LogRecorder() { Log::SetSink(std::move(m_previous)); }

    bool HasErrors() const { return !m_errors.empty(); }
    /// The errors since the last call.
    std::vector<std::string> TakeErrors() { return std::exchange(m_errors, {}); }
    /// The information and warnings since the last call.
    std::vector<std::string> TakeNotes() { return std::exchange(m_notes, {}); }

private:
    std::vector<std::string> m_errors;
    std::vector<std::string> m_notes;
    Log::Sink m_previous;
};

}  // namespace engine
