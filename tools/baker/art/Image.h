#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace baker {

/// A picture with straight alpha, top row first.
class Image {
public:
    struct Texel {
        std::uint8_t m_red = 0, m_green = 0, m_blue = 0, m_alpha = 0;
    };

    Image(int a_width, int a_height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Texel& At(int a_x, int a_y) { return m_texels[a_y * m_width + a_x]; }
    const Texel& At(int a_x, int a_y) const { return m_texels[a_y * m_width + a_x]; }
    bool IsOpaque() const;

    /// Copies the picture in and repeats its edges over the margin, so that filtering never reads a neighbour.
    void PasteExtruded(const Image& a_image, int a_left, int a_top, int a_margin);
    std::string EncodeTexels() const;
    std::string EncodePng() const;
    void SavePng(const std::filesystem::path& a_file) const;

private:
    int m_width;
    int m_height;
    std::vector<Texel> m_texels;
};

}  // namespace baker
