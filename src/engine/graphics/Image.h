#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// A picture in memory: four bytes a pixel (red, green, blue, alpha), rows from the top.
struct Image {
    static constexpr int kChannels = 4;

    Vec2i m_size{0, 0};
    std::vector<uint8_t> m_bytes;

    Image() = default;
    explicit Image(Vec2i a_size) : m_size(a_size), m_bytes(static_cast<size_t>(a_size.x) * a_size.y * kChannels) {}

    static std::optional<Image> LoadPng(const std::filesystem::path& a_file);

    const uint8_t* Pixel(int a_x, int a_y) const {
        return &m_bytes[(static_cast<size_t>(a_y) * m_size.x + a_x) * kChannels];
    }

    /// The picture as a 24-bit PNG file; alpha is dropped.
    std::vector<uint8_t> EncodePng() const;
    [[nodiscard]] bool SavePng(const std::filesystem::path& a_file) const;

    void FlipVertically();
};

}  // namespace engine
