#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The texture coordinates at the four sides of a picture, as it is seen.
struct UvRect {
    float m_left = 0;
    float m_top = 0;
    float m_right = 1;
    float m_bottom = 1;

    /// The coordinates at a point given as 0..1 from the picture's bottom left.
    Vec2 At(Vec2 a_point) const {
        return {m_left + (m_right - m_left) * a_point.x, m_bottom + (m_top - m_bottom) * a_point.y};
    }
};

/// Premultiplied pixels for drawing. They reach the GPU on first use, so textures can be made with no GL context.
class Texture {
public:
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture();

    Vec2i Size() const { return m_size; }
    bool IsUploaded() const { return m_handle != 0; }

    /// The coordinates of a block of texels, counted from the top left.
    UvRect UvOf(Vec2i a_corner, Vec2i a_size) const;

    /// Makes this the texture that drawing samples. For the renderer's use.
    void Bind();

    /// Frees the GPU's copy; it comes back on the next use.
    virtual void Release();

    /// Frees the GPU copies of the textures that nothing has drawn with since the last call, such as the art of a
    /// pooled effect that the scene just left used once. Call it between scenes, where a new upload goes unseen.
    static void ReleaseIdle();
    /// What the GPU copies of all textures take, in bytes.
    static std::size_t UploadedBytes();
    /// How many textures have a copy on the GPU now, of every kind.
    static std::size_t UploadedCount();

protected:
    /// Brings the bound GPU texture up to date. `a_isNew` says that it has no storage yet.
    virtual void Upload(bool a_isNew) = 0;
    /// What the GPU copy takes.
    virtual std::size_t UploadedSize() const;

    Vec2i m_size{0, 0};
    unsigned m_handle = 0;
    /// Drawn with or into since the last ReleaseIdle.
    bool m_isUsed = false;
};

/// A texture read from a baked atlas page.
class FileTexture final : public Texture {
public:
    explicit FileTexture(std::filesystem::path a_file);

    /// False when the file is missing or no picture.
    bool IsReadable() const { return m_size.x > 0; }
    /// Before its first use: keeps a copy at half the size too, so that it stays smooth when drawn far smaller.
    void KeepHalfSize() { m_keepsHalfSize = true; }

private:
    void Upload(bool a_isNew) override;
    std::size_t UploadedSize() const override;

    std::filesystem::path m_file;
    bool m_keepsHalfSize = false;
};

/// A one-channel texture that is written piece by piece and drawn as white of that opacity: a page of glyphs.
class CoverageTexture final : public Texture {
public:
    explicit CoverageTexture(Vec2i a_size);

    /// Copies in a block of tightly packed rows, with its top left at `a_corner`. The block must fit.
    void Write(Vec2i a_corner, Vec2i a_size, const uint8_t* a_coverage);
    void Clear();

private:
    void Upload(bool a_isNew) override;
    std::size_t UploadedSize() const override { return m_coverage.size(); }
    void MarkRows(int a_begin, int a_end);

    std::vector<uint8_t> m_coverage;
    int m_changedBegin = 0;
    int m_changedEnd = 0;
};

}  // namespace engine
