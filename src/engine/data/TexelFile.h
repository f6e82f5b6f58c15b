#pragma once

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace engine {

/// An atlas page as the game loads it: premultiplied RGBA rows from the top, packed with LZ4 in bands. Decoding PNG
/// pages took most of a scene's loading time, and bands spare a second copy of the whole page in memory.
class TexelFile {
public:
    static constexpr int kChannels = 4;

    /// The file's contents for a picture with straight alpha.
    static std::string Encode(int a_width, int a_height, std::span<const std::uint8_t> a_straightRgba);

    explicit TexelFile(const std::string& a_path);

    /// Both are 0 when the file is missing or of another kind.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    /// The next few whole rows, valid until the next call, and the caller's to change; empty at the end, and where the
    /// file is damaged.
    std::span<std::uint8_t> ReadBand();
    /// What the next band holds once it is read: 0 at the end.
    std::size_t NextBandBytes() const;

private:
    std::ifstream m_file;
    int m_width = 0;
    int m_height = 0;
    int m_rowsRead = 0;
    std::vector<char> m_packed;
    std::vector<std::uint8_t> m_band;
};

}  // namespace engine
