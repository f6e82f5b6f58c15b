#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/core/Math.h"

namespace engine {

class TexelFile;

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
    /// Its GPU copy is whole, so that it can be drawn with.
    bool IsReady() const { return m_handle != 0 && !m_isPartial; }
    /// It can be drawn without uploading: its GPU copy is whole, or another texture drawn in its place is.
    virtual bool IsDrawable() const { return IsReady(); }

    /// The coordinates of a block of texels, counted from the top left.
    UvRect UvOf(Vec2i a_corner, Vec2i a_size) const;

    /// Makes this the texture that drawing samples, whole. For the renderer's use.
    void Bind();
    /// Brings the GPU copy as far as the frame's share of preparation allows (DrawPreparation); true once it is
    /// whole. For the renderer's use, before it draws with the texture.
    virtual bool Prepare();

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
    /// Makes the GPU texture, if there is none, and binds it; true when it was made.
    bool BindHandle();
    /// Brings the bound GPU texture up to date. `a_isNew` says that it has no storage yet.
    virtual void Upload(bool a_isNew) = 0;
    /// What the GPU copy takes.
    virtual std::size_t UploadedSize() const;

    Vec2i m_size{0, 0};
    unsigned m_handle = 0;
    /// Drawn with or into since the last ReleaseIdle.
    bool m_isUsed = false;
    /// The GPU copy has storage, but not all of its pixels yet.
    bool m_isPartial = false;
};

/// A texture read from a baked atlas page.
class FileTexture final : public Texture {
public:
    explicit FileTexture(std::filesystem::path a_file);
    ~FileTexture() override;

    /// False when the file is missing or no picture.
    bool IsReadable() const { return m_size.x > 0; }
    /// Before its first use: keeps a copy at half the size too, so that it stays smooth when drawn far smaller.
    void KeepHalfSize() { m_keepsHalfSize = true; }

    /// A band of rows at a time, so that a page can reach the GPU over several frames.
    bool Prepare() override;
    void Release() override;

    /// A copy of the page with the colour of every texel mapped by a matrix that keeps colours in range
    /// (ColorMatrix.h). Drawn with a grey tint, it gives what the page gives drawn through the matrix, by the plain way
    /// of drawing: the software GL draws the colour-mapped way far more slowly. Only the copy of the matrix asked
    /// for last is kept, once whole, and it reaches the GPU only through PrepareSome.
    FileTexture& MappedCopy(const glm::mat3& a_matrix);
    /// The copy of that matrix, if it is whole on the GPU.
    FileTexture* ReadyCopy(const glm::mat3& a_matrix) const;
    bool IsDrawable() const override { return IsReady() || ReadyCopy(); }
    /// Its mapped copy, of whichever matrix, if it is whole on the GPU.
    FileTexture* ReadyCopy() const { return m_mappedCopy && m_mappedCopy->IsReady() ? m_mappedCopy.get() : nullptr; }
    /// Its mapped copy while it is not yet whole.
    FileTexture* ComingCopy() const {
        if (m_nextCopy) return m_nextCopy.get();
        return m_mappedCopy && !m_mappedCopy->IsReady() ? m_mappedCopy.get() : nullptr;
    }
    /// For a mapped copy, the matrix it is mapped by.
    const std::optional<glm::mat3>& ColorMatrix() const { return m_colorMatrix; }
    /// For a mapped copy, the inverse of its matrix, which brings back the page's own colours; none where it would
    /// magnify the copy's rounding too far, as for a matrix that drains nearly all colour.
    const std::optional<glm::mat3>& InverseMatrix() const { return m_inverseMatrix; }
    /// Brings the GPU copy on by bands of rows while some of these bytes are left, and takes theirs; true once it is
    /// whole.
    bool PrepareSome(std::size_t& a_bytesLeft);

private:
    FileTexture(std::filesystem::path a_file, Vec2i a_size, bool a_keepsHalfSize, const glm::mat3& a_matrix);

    void Upload(bool a_isNew) override;
    /// Reads on where the last call stopped, for as long as `a_mayTake` lets each next band of so many bytes in;
    /// true once all rows are on the GPU.
    bool UploadRows(bool a_isNew, const std::function<bool(std::size_t)>& a_mayTake);
    std::size_t UploadedSize() const override;

    std::filesystem::path m_file;
    bool m_keepsHalfSize = false;
    /// For a mapped copy.
    std::optional<glm::mat3> m_colorMatrix;
    std::optional<glm::mat3> m_inverseMatrix;
    std::unique_ptr<FileTexture> m_mappedCopy;
    /// The copy of a new matrix while it comes; the last one serves until it is whole.
    std::unique_ptr<FileTexture> m_nextCopy;
    /// Open while the GPU copy is partial.
    std::unique_ptr<TexelFile> m_reading;
    int m_rowsUploaded = 0;
};

/// A one-channel texture that is written piece by piece and drawn as white of that opacity: a page of glyphs.
/// Only the rows down to the lowest block written take memory, here and on the GPU: what lies below is never drawn.
class CoverageTexture final : public Texture {
public:
    explicit CoverageTexture(Vec2i a_size);

    /// Copies in a block of tightly packed rows, with its top left at `a_corner`. The block must fit.
    void Write(Vec2i a_corner, Vec2i a_size, const uint8_t* a_coverage);
    void Clear();

private:
    struct Free {
        void operator()(uint8_t* a_bytes) const;
    };

    void Upload(bool a_isNew) override;
    std::size_t UploadedSize() const override { return static_cast<std::size_t>(m_size.x) * m_size.y; }
    void MarkRows(int a_begin, int a_end);

    /// Zeroed by the system as its pages are first written, so that the rows never written take none.
    std::unique_ptr<uint8_t[], Free> m_coverage;
    /// The rows above this may have been written.
    int m_writtenEnd = 0;
    int m_changedBegin = 0;
    int m_changedEnd = 0;
};

}  // namespace engine
