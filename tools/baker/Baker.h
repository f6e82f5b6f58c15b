#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace baker {

/// What one run of the baker did.
struct Report {
    int m_baked = 0;
    int m_upToDate = 0;
    std::vector<std::string> m_errors;
};

/// Told of each thing to bake as it ends, from one thread at a time: how many have ended so far, of how many, and
/// the output it went to ("audio/SE_TAP").
using Progress = std::function<void(int a_done, int a_total, const std::string& a_output)>;

/// Brings the output folder in line with the art, music and sounds under the source folder: bakes what changed, in
/// parallel, and removes what no longer has a source. A faulty source does not hold up the others.
Report Bake(const std::filesystem::path& a_source, const std::filesystem::path& a_output,
            const Progress& a_progress = {});

}  // namespace baker
