#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace baker {

/// A fault in a source file, worded as "file:line: message".
class BakeError : public std::runtime_error {
public:
    BakeError(const std::filesystem::path& a_file, long a_line, const std::string& a_message)
        : std::runtime_error(a_file.string() + ":" + std::to_string(a_line) + ": " + a_message) {}
};

}  // namespace baker
