#include "engine/data/TexelFile.h"

#include <fmt/core.h>
#include <lz4.h>
#include <fstream>

namespace engine {
namespace {

constexpr std::size_t kChannels = 4;
constexpr int kLongestSide = 16384;

/// The first line is "texels WIDTH HEIGHT PACKED_BYTES".
std::optional<TexelFile> ReadHeader(std::istream& a_file, int& a_packedBytes) {
    TexelFile texels;
    std::string mark;
    a_file >> mark >> texels.m_width >> texels.m_height >> a_packedBytes;
    const auto isSide = [](int a_side) { return a_side > 0 && a_side <= kLongestSide; };
    const bool isValid = a_file.get() == '\n' && mark == "texels" && isSide(texels.m_width) && isSide(texels.m_height);
    return isValid && a_packedBytes > 0 ? std::optional(texels) : std::nullopt;
}

}  // namespace

std::string TexelFile::Encode(int a_width, int a_height, std::span<const std::uint8_t> a_straightRgba) {
    std::string rgba(a_straightRgba.begin(), a_straightRgba.end());
    for (std::size_t texel = 0; texel < rgba.size(); texel += kChannels) {
        const int alpha = a_straightRgba[texel + 3];
        for (std::size_t at = texel; at < texel + 3; ++at)
            rgba[at] = static_cast<char>((a_straightRgba[at] * alpha + 127) / 255);
    }
    const int size = static_cast<int>(rgba.size());
    std::string packed(LZ4_compressBound(size), '\0');
    packed.resize(LZ4_compress_default(rgba.data(), packed.data(), size, static_cast<int>(packed.size())));
    return fmt::format("texels {} {} {}\n", a_width, a_height, packed.size()) + packed;
}

std::optional<TexelFile> TexelFile::LoadSize(const std::string& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    int packedBytes = 0;
    return ReadHeader(file, packedBytes);
}

std::optional<TexelFile> TexelFile::Load(const std::string& a_path) {
    std::ifstream file(a_path, std::ios::binary);
    int packedBytes = 0;
    std::optional<TexelFile> texels = ReadHeader(file, packedBytes);
    if (!texels) return std::nullopt;
    std::string packed(packedBytes, '\0');
    if (!file.read(packed.data(), packedBytes)) return std::nullopt;

    texels->m_rgba.resize(kChannels * texels->m_width * texels->m_height);
    const int size = static_cast<int>(texels->m_rgba.size());
    char* target = reinterpret_cast<char*>(texels->m_rgba.data());
    if (LZ4_decompress_safe(packed.data(), target, packedBytes, size) != size) return std::nullopt;
    return texels;
}

}  // namespace engine
