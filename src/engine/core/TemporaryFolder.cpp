/*
 * Makes a uniquely named folder, writes files into it and removes it on destruction.
 */
#include "engine/core/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : m_path((fs::temp_directory_path() / "soruna-XXXXXX").string()) {
    // mkdtemp replaces the X's in m_path itself, which then holds the real name.
    if (!mkdtemp(m_path.data())) throw std::runtime_error("cannot make the temporary folder " + m_path);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

std::string TemporaryFolder::Write(const std::string& a_relativePath, const std::string& a_text) const {
    const fs::path path = fs::path(m_path) / a_relativePath;
    fs::create_directories(path.parent_path());
    // The flush brings a write error out here, where the stream can still be tested.
    if (!(std::ofstream(path, std::ios::binary) << a_text << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    return path.string();
}

}  // namespace engine
