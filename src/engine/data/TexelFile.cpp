/*
 * Writes and reads atlas pages as bands of up to 32 rows, each compressed on its own. Encode
 * multiplies the colours by alpha and packs band after band; the reader checks the header once and
 * then unpacks one band per ReadBand call into a buffer that it reuses. Bands must be read in file
 * order, as m_rowsRead alone tells how many rows the next one has.
 */
#include "engine/data/TexelFile.h"

#include <fmt/core.h>
#include <lz4.h>
#include <algorithm>

// The file is the line "texels WIDTH HEIGHT", and for each band a line with its packed size and then those bytes.

namespace engine {
namespace {

constexpr int kBandRows = 32;
constexpr int kLongestSide = 16384;

std::string PackBand(std::span<const std::uint8_t> a_straightRgba) {
    std::string rgba(a_straightRgba.begin(), a_straightRgba.end());
    for (std::size_t texel = 0; texel < rgba.size(); texel += TexelFile::kChannels) {
        const int alpha = a_straightRgba[texel + 3];
        // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives 25727 / 255 = 100.
        for (std::size_t at = texel; at < texel + 3; ++at)
            rgba[at] = static_cast<char>((a_straightRgba[at] * alpha + 127) / 255);
    }
    const int size = static_cast<int>(rgba.size());
    std::string packed(LZ4_compressBound(size), '\0');
    packed.resize(LZ4_compress_default(rgba.data(), packed.data(), size, static_cast<int>(packed.size())));
    return fmt::format("{}\n", packed.size()) + packed;
}

}  // namespace

std::string TexelFile::Encode(int a_width, int a_height, std::span<const std::uint8_t> a_straightRgba) {
    std::string file = fmt::format("texels {} {}\n", a_width, a_height);
    const std::size_t rowBytes = a_width * kChannels;
    for (int row = 0; row < a_height; row += kBandRows) {
        // The last band may be shorter: 70 rows make bands of 32, 32 and 6.
        file += PackBand(a_straightRgba.subspan(row * rowBytes, std::min(kBandRows, a_height - row) * rowBytes));
    }
    return file;
}

TexelFile::TexelFile(const std::string& a_path) : m_file(a_path, std::ios::binary) {
    std::string mark;
    m_file >> mark >> m_width >> m_height;
    const auto isSide = [](int a_side) { return a_side > 0 && a_side <= kLongestSide; };
    // A height of 0 also makes ReadBand return an empty span at once.
    if (!m_file || mark != "texels" || !isSide(m_width) || !isSide(m_height)) m_width = m_height = 0;
}

std::span<std::uint8_t> TexelFile::ReadBand() {
    const int rows = std::min(kBandRows, m_height - m_rowsRead);
    const int size = rows * m_width * kChannels;
    int packedSize = 0;
    m_file >> packedSize;
    // The size is checked before the buffer grows, so a damaged number cannot ask for a huge one.
    // Exactly one newline is consumed, because the packed bytes start right after it.
    if (rows == 0 || m_file.get() != '\n' || packedSize <= 0 || packedSize > LZ4_compressBound(size)) return {};
    m_packed.resize(packedSize);
    m_band.resize(size);
    if (!m_file.read(m_packed.data(), packedSize)) return {};
    // A band that unpacks to fewer bytes than its rows need counts as damaged too.
    if (LZ4_decompress_safe(m_packed.data(), reinterpret_cast<char*>(m_band.data()), packedSize, size) != size)
        return {};
    m_rowsRead += rows;
    return m_band;
}

std::size_t TexelFile::NextBandBytes() const {
    return static_cast<std::size_t>(std::min(kBandRows, m_height - m_rowsRead)) * m_width * kChannels;
}

}  // namespace engine
