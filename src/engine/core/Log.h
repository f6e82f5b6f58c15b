#pragma once

#include <fmt/core.h>
#include <functional>
#include <string>

namespace engine {

/// The game's log: plain text at three levels. Warnings and errors go to standard error unless a sink is set.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> a_format, Args&&... a_args) {
        Write(Level::Info, fmt::format(a_format, std::forward<Args>(a_args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> a_format, Args&&... a_args) {
        Write(Level::Warning, fmt::format(a_format, std::forward<Args>(a_args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> a_format, Args&&... a_args) {
        Write(Level::Error, fmt::format(a_format, std::forward<Args>(a_args)...));
    }

    static void Write(Level a_level, const std::string& a_text);
    /// Returns the sink that was in force; an empty one stands for standard error.
    static Sink SetSink(Sink a_sink);
};

}  // namespace engine
