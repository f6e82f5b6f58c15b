/*
 * Reads pictures through stb_image into four bytes a pixel and writes them as PNG without alpha.
 * EncodePng builds the file in memory and SavePng puts those bytes on disk, so an empty encoding
 * makes the save fail. FlipVertically turns the rows over in place.
 */
#include "engine/graphics/Image.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

namespace engine {

std::optional<Image> Image::LoadPng(const std::filesystem::path& a_file) {
    Vec2i size;
    // Asking for kChannels makes stb convert to four channels, so its buffer has just the size of
    // m_bytes.
    uint8_t* pixels = stbi_load(a_file.c_str(), &size.x, &size.y, nullptr, kChannels);
    if (!pixels) return std::nullopt;
    Image image(size);
    std::copy_n(pixels, image.m_bytes.size(), image.m_bytes.begin());
    stbi_image_free(pixels);
    return image;
}

std::vector<uint8_t> Image::EncodePng() const {
    constexpr int kColorChannels = 3;
    if (m_bytes.empty()) return {};
    std::vector<uint8_t> colors(m_bytes.size() / kChannels * kColorChannels);
    for (size_t pixel = 0; pixel < m_bytes.size() / kChannels; ++pixel) {
        std::copy_n(&m_bytes[pixel * kChannels], kColorChannels, &colors[pixel * kColorChannels]);
    }
    std::vector<uint8_t> png;
    const auto append = [](void* a_png, void* a_data, int a_count) {
        auto& target = *static_cast<std::vector<uint8_t>*>(a_png);
        const auto* data = static_cast<const uint8_t*>(a_data);
        target.insert(target.end(), data, data + a_count);
    };
    // The last 0 is the row stride, which tells stb that the rows lie packed without gaps.
    stbi_write_png_to_func(append, &png, m_size.x, m_size.y, kColorChannels, colors.data(), 0);
    return png;
}

bool Image::SavePng(const std::filesystem::path& a_file) const {
    const std::vector<uint8_t> png = EncodePng();
    // Checked before the file is opened, as opening would empty one that is already there.
    if (png.empty()) return false;
    std::ofstream file(a_file, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is buffered, so a failed write at the end still shows in good().
    file.close();
    return file.good();
}

void Image::FlipVertically() {
    const std::size_t stride = static_cast<std::size_t>(m_size.x) * kChannels;
    // Whole rows at a time through a spare one: swapping them byte by byte took a window's picture some 4 ms.
    std::vector<uint8_t> spare(stride);
    // Of 5 rows, 0 and 4 and then 1 and 3 change places, and the middle one stays.
    for (int row = 0; row < m_size.y / 2; ++row) {
        uint8_t* upper = m_bytes.data() + row * stride;
        uint8_t* lower = m_bytes.data() + (m_size.y - 1 - row) * stride;
        std::memcpy(spare.data(), upper, stride);
        std::memcpy(upper, lower, stride);
        std::memcpy(lower, spare.data(), stride);
    }
}

}  // namespace engine
