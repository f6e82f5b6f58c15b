#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "baker/audio/Wave.h"

namespace baker {

/// A fault in a score, such as an unknown symbol, a bar of the wrong length or voices that end apart.
class ScoreError : public std::runtime_error {
public:
    ScoreError(long a_line, const std::string& a_message) : runtime_error(a_message), m_line(a_line) {}

    long m_line;
};

/// An ABC score as played on the sound bank.
struct Performance {
    enum class Room { Hall, Dry };

    static Performance Of(const std::string& a_score, Room a_room, const std::filesystem::path& a_scratch);

    Wave m_wave;             ///< Stereo, and longer than the score by what rings on after it.
    double m_seconds = 0.0;  ///< The length of the score itself.
};

}  // namespace baker
