#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// An atlas page as the game loads it: premultiplied RGBA rows from the top, packed with LZ4. Decoding PNG pages
/// took most of a scene's loading time.
struct TexelFile {
    /// The file's contents for a picture with straight alpha.
    static std::string Encode(int a_width, int a_height, std::span<const std::uint8_t> a_straightRgba);
    /// Nothing when the file is missing or damaged.
    static std::optional<TexelFile> Load(const std::string& a_path);
    /// The same without the texels.
    static std::optional<TexelFile> LoadSize(const std::string& a_path);

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_rgba;
};

}  // namespace engine
