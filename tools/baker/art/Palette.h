#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace baker {

/// The named colours that art refers to as `var(--name)`.
class Palette {
public:
    /// Empty when the file does not exist.
    explicit Palette(const std::filesystem::path& a_file);

    /// The text of an SVG or CSS file with each variable replaced by its colour.
    std::string ReadWithColors(const std::filesystem::path& a_file) const;

private:
    std::map<std::string, std::string> m_hexByName;
};

}  // namespace baker
