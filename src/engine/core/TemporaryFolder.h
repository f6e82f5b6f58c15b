#pragma once

#include <string>

namespace engine {

/// A fresh folder that is removed, with all in it, when this object dies.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return m_path; }
    /// Writes a file, making the folders on the way, and returns its full path.
    std::string Write(const std::string& a_relativePath, const std::string& a_text) const;

private:
    std::string m_path;
};

}  // namespace engine
