#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace baker {

/// What one run of the baker did.
struct Report {
    int m_baked = 0;
    int m_upToDate = 0;
    std::vector<std::string> m_errors;
};

/// Brings the output folder in line with the art, music and sounds under the source folder: bakes what changed, in
/// parallel, and removes what no longer has a source. A faulty source does not hold up the others.
Report Bake(const std::filesystem::path& a_source, const std::filesystem::path& a_output);

}  // namespace baker
