#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace baker {

/// One thing to bake: a sheet, a tune or a sound.
struct Job {
    std::string m_folder;  ///< The subfolder of the output that takes its files.
    std::string m_name;    ///< Unique within that folder.
    std::filesystem::path m_source;
    long m_line = 1;

    /// Everything the result depends on. The job is skipped while this stays the same.
    std::string m_inputs;

    /// Writes the results into the first folder and may use the second for anything else. Throws on failure.
    std::function<void(const std::filesystem::path&, const std::filesystem::path&)> m_bake;
};

}  // namespace baker
