#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

/// Runs a program, with no shell, and returns all it printed. Throws when it cannot start or reports failure.
std::string RunProgram(std::vector<std::string> a_command, const std::filesystem::path& a_scratch);

}  // namespace baker
