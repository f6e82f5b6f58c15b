#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

// Finding and writing files; all of it throws on failure.
namespace baker {

void WriteFile(const std::filesystem::path& a_file, std::string_view a_content);

/// The files with that extension anywhere under the folder, sorted; none when the folder is missing.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& a_folder, std::string_view a_extension);

/// Whether the name can serve as a file name and, unquoted, in data: letters, digits, `_` and `-`.
bool IsPlainName(std::string_view a_name);

}  // namespace baker
