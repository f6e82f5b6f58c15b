/*
 * Holds a picture as rows of four-byte texels without padding, pastes others into it and encodes
 * it as a texel file or a PNG. Both encoders read the texel array directly, so the layout of Texel
 * is part of the output.
 */
#include "baker/art/Image.h"

#include <stb/stb_image_write.h>

#include <algorithm>

#include "baker/Files.h"
#include "engine/data/TexelFile.h"

namespace baker {

// Texels start out fully transparent, which is what the gaps between pasted sprites keep.
Image::Image(int a_width, int a_height) : m_width(a_width), m_height(a_height), m_texels(a_width * a_height) {}

bool Image::IsOpaque() const {
    return std::ranges::all_of(m_texels, [](Texel a_texel) { return a_texel.m_alpha == UINT8_MAX; });
}

void Image::PasteExtruded(const Image& a_image, int a_left, int a_top, int a_margin) {
    for (int y = -a_margin; y < a_image.m_height + a_margin; ++y) {
        // Clamping picks the nearest edge texel: with a width of 10 and a margin of 2, columns -2
        // and -1 repeat column 0, and 10 and 11 repeat column 9.
        const int sourceY = std::clamp(y, 0, a_image.m_height - 1);
        for (int x = -a_margin; x < a_image.m_width + a_margin; ++x) {
            At(a_left + x, a_top + y) = a_image.At(std::clamp(x, 0, a_image.m_width - 1), sourceY);
        }
    }
}

std::string Image::EncodeTexels() const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_texels.data());
    return engine::TexelFile::Encode(m_width, m_height, {bytes, m_texels.size() * sizeof(Texel)});
}

std::string Image::EncodePng() const {
    std::string png;
    const auto append = [](void* a_png, void* a_bytes, int a_size) {
        static_cast<std::string*>(a_png)->append(static_cast<const char*>(a_bytes), a_size);
    };
    if (!stbi_write_png_to_func(append, &png, m_width, m_height, sizeof(Texel), m_texels.data(), 0)) {
        throw std::runtime_error("cannot encode a picture");
    }
    return png;
}

void Image::SavePng(const std::filesystem::path& a_file) const {
    // Encoded in memory, since the library's own file writer does not notice a full disk.
    WriteFile(a_file, EncodePng());
}

}  // namespace baker
