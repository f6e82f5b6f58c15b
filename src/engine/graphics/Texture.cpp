/*
 * Moves texels from files or from memory into OpenGL textures, making each GPU copy on first bind
 * and dropping it on release. Binding comes first: BindHandle creates and binds the handle, then
 * the subclass's Upload fills whatever is bound. A file texture uploads in bands through
 * UploadRows, whose callback can stop it between bands, to go on at a later call; a coverage
 * texture keeps its bytes in memory and sends the span of rows that changed. Textures with a
 * handle sit in one shared set, which the idle sweep and the byte count walk.
 */
#include "engine/graphics/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <new>
#include <span>
#include <unordered_set>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "engine/core/Log.h"
#include "engine/data/TexelFile.h"
#include "engine/graphics/DrawPreparation.h"

namespace engine {
namespace {

/// Those with a GPU copy. Textures can outlive a run, so this is the process's.
std::unordered_set<Texture*>& Uploaded() {
    // Plain pointers, so a texture has to leave before it dies; Release, which the destructor
    // calls, takes it out.
    static std::unordered_set<Texture*> s_uploaded;
    return s_uploaded;
}

/// One level only: any smaller, and neighbours on a page would bleed into one another.
void AllocateHalfSize(Vec2i a_size) {
    // With levels 0 and 1 declared as all there are, the texture is complete; by default GL
    // expects levels down to 1x1 before it samples with a mipmap filter.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA8, a_size.x / 2, a_size.y / 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

/// Averaged here, because software GL would first compile a shader for it.
void UploadHalfSize(const uint8_t* a_band, Vec2i a_size, int a_firstRow) {
    constexpr int kChannels = TexelFile::kChannels;
    const Vec2i size = a_size / 2;
    const int stride = a_size.x * kChannels;
    std::vector<uint8_t> half(static_cast<size_t>(size.x) * size.y * kChannels);
    uint8_t* out = half.data();
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // The top left of a 2x2 block. In a band 10 texels wide the stride is 40, so x = 3, y
            // = 1 gives 2 * (40 + 12) = 104: row 2, column 6.
            const uint8_t* in = a_band + 2 * (y * stride + x * kChannels);
            // Premultiplied channels average without weighting by alpha. The added 2 rounds to
            // nearest: 10, 10, 11, 11 sum to 42, and 44 / 4 gives 11.
            for (int channel = 0; channel < kChannels; ++channel, ++in) {
                *out++ = static_cast<uint8_t>((in[0] + in[kChannels] + in[stride] + in[stride + kChannels] + 2) / 4);
            }
        }
    }
    glTexSubImage2D(GL_TEXTURE_2D, 1, 0, a_firstRow / 2, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, half.data());
}

/// Premultiplied texels stay premultiplied: the matrix keeps colours in range, so no channel comes out above alpha.
void MapColors(std::span<uint8_t> a_texels, const glm::mat3& a_matrix) {
    // Fixed point with 16 fraction bits: 0.5 becomes 32768. Half a unit is added before the shift,
    // so that it rounds rather than cuts off.
    constexpr int kShift = 16;
    std::array<std::array<int32_t, 3>, 3> fixed{};
    for (int row = 0; row < 3; ++row) {
        // glm indexes the column first, while `fixed` is laid out by row for the sums below.
        for (int column = 0; column < 3; ++column)
            fixed[row][column] = static_cast<int32_t>(std::lround(a_matrix[column][row] * (1 << kShift)));
    }
    for (size_t at = 0; at + TexelFile::kChannels <= a_texels.size(); at += TexelFile::kChannels) {
        uint8_t* texel = &a_texels[at];
        // Copied out first, because the texel is overwritten in place while each later row still
        // needs all three old values.
        const int32_t red = texel[0], green = texel[1], blue = texel[2];
        for (int row = 0; row < 3; ++row) {
            const int32_t mapped =
                (fixed[row][0] * red + fixed[row][1] * green + fixed[row][2] * blue + (1 << (kShift - 1))) >> kShift;
            texel[row] = static_cast<uint8_t>(std::clamp<int32_t>(mapped, 0, texel[3]));
        }
    }
}

}  // namespace

Texture::~Texture() {
    DrawPreparation::Forget(this);
    Texture::Release();
}

// A 32x32 block at (64, 32) of a 256x128 page gives left 0.25, top 0.25, right 0.375, bottom 0.5.
// Both sides become floats before the division, which would otherwise cut to whole numbers.
UvRect Texture::UvOf(Vec2i a_corner, Vec2i a_size) const {
    const Vec2 first = Vec2(a_corner) / Vec2(m_size);
    const Vec2 last = Vec2(a_corner + a_size) / Vec2(m_size);
    return {first.x, first.y, last.x, last.y};
}

void Texture::Bind() {
    Upload(BindHandle());
}

bool Texture::Prepare() {
    Bind();
    return true;
}

bool Texture::BindHandle() {
    // Taken before glGenTextures fills the handle in; callers learn from it that the storage has
    // yet to be made.
    const bool isNew = m_handle == 0;
    if (isNew) {
        glGenTextures(1, &m_handle);
        Uploaded().insert(this);
    }
    m_isUsed = true;
    glBindTexture(GL_TEXTURE_2D, m_handle);
    if (isNew) {
        // These settings stay with the texture object, so once is enough. GL's default minifying
        // filter wants mipmaps, which a texture of one level lacks.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    return isNew;
}

void Texture::Release() {
    if (m_handle == 0) return;
    glDeleteTextures(1, &m_handle);
    m_handle = 0;
    Uploaded().erase(this);
}

void Texture::ReleaseIdle() {
    // Gathered first, because Release erases from the very set being walked.
    std::vector<Texture*> idle;
    for (Texture* texture : Uploaded()) {
        // Reading the mark also clears it: a texture bound since the last sweep survives this one,
        // and goes at the next unless it is bound again.
        if (!std::exchange(texture->m_isUsed, false)) idle.push_back(texture);
    }
    for (Texture* texture : idle) texture->Release();
}

std::size_t Texture::UploadedBytes() {
    std::size_t bytes = 0;
    for (const Texture* texture : Uploaded()) bytes += texture->UploadedSize();
    return bytes;
}

std::size_t Texture::UploadedCount() {
    return Uploaded().size();
}

std::size_t Texture::UploadedSize() const {
    return static_cast<std::size_t>(m_size.x) * m_size.y * TexelFile::kChannels;
}

FileTexture::FileTexture(std::filesystem::path a_file) : m_file(std::move(a_file)) {
    // Opened here for the size alone; UploadRows opens the file anew when the pixels are wanted.
    const TexelFile file(m_file);
    m_size = {file.Width(), file.Height()};
}

FileTexture::FileTexture(std::filesystem::path a_file, Vec2i a_size, bool a_keepsHalfSize, const glm::mat3& a_matrix)
    : m_file(std::move(a_file)), m_keepsHalfSize(a_keepsHalfSize), m_colorMatrix(a_matrix) {
    m_size = a_size;
    // The inverse magnifies the copy's rounding as much as it is large.
    constexpr float kMostGain = 64;
    if (std::abs(glm::determinant(a_matrix)) < 1e-6f) return;
    const glm::mat3 inverse = glm::inverse(a_matrix);
    // A row's sum of absolute values is the most by which it can enlarge an error: a row of 3, -1,
    // -1 turns half a step of rounding in each channel into up to 2.5 steps.
    for (int row = 0; row < 3; ++row) {
        if (std::abs(inverse[0][row]) + std::abs(inverse[1][row]) + std::abs(inverse[2][row]) > kMostGain) return;
    }
    m_inverseMatrix = inverse;
}

FileTexture::~FileTexture() = default;

// A refused share for the storage leaves no handle, so the next call asks for it again. Once the
// storage exists, each band asks for its own bytes.
bool FileTexture::Prepare() {
    if (IsReady()) return true;
    // Making the storage zero-fills the whole page, which costs about as much as uploading it, so it counts in the
    // frame's share too.
    if (!IsUploaded() && !DrawPreparation::TakeBytes(UploadedSize())) return false;
    return UploadRows(BindHandle(), [](std::size_t a_bytes) { return DrawPreparation::TakeBytes(a_bytes); });
}

void FileTexture::Release() {
    m_reading.reset();
    m_isPartial = false;
    Texture::Release();
}

// With A whole and B asked for, B is built as the next copy and returned, while ReadyCopy still
// gives A. The first call after B is whole moves it into A's place and frees A, so references to
// an earlier copy must not be kept across calls.
FileTexture& FileTexture::MappedCopy(const glm::mat3& a_matrix) {
    if (m_nextCopy && m_nextCopy->IsReady()) m_mappedCopy = std::move(m_nextCopy);
    if (m_mappedCopy && *m_mappedCopy->m_colorMatrix == a_matrix) return *m_mappedCopy;
    if (!m_mappedCopy || !m_mappedCopy->IsReady()) {
        m_mappedCopy.reset(new FileTexture(m_file, m_size, m_keepsHalfSize, a_matrix));
        return *m_mappedCopy;
    }
    // The whole copy of the last matrix goes on serving, through the rest of the way, until this one is whole.
    if (!m_nextCopy || *m_nextCopy->m_colorMatrix != a_matrix) {
        m_nextCopy.reset(new FileTexture(m_file, m_size, m_keepsHalfSize, a_matrix));
    }
    return *m_nextCopy;
}

FileTexture* FileTexture::ReadyCopy(const glm::mat3& a_matrix) const {
    FileTexture* copy = ReadyCopy();
    return copy && *copy->m_colorMatrix == a_matrix ? copy : nullptr;
}

bool FileTexture::PrepareSome(std::size_t& a_bytesLeft) {
    if (IsReady()) return true;
    return UploadRows(BindHandle(), [&](std::size_t a_band) {
        if (a_bytesLeft == 0) return false;
        // The last band may cost more than is left: with 100 bytes remaining, a band of 4096 still
        // goes in and the budget ends at 0. So any remainder brings progress.
        a_bytesLeft -= std::min(a_band, a_bytesLeft);
        return true;
    });
}

std::size_t FileTexture::UploadedSize() const {
    // The half-size copy adds a quarter.
    return Texture::UploadedSize() * (m_keepsHalfSize ? 5 : 4) / 4;
}

void FileTexture::Upload(bool a_isNew) {
    UploadRows(a_isNew, [](std::size_t) { return true; });
}

bool FileTexture::UploadRows(bool a_isNew, const std::function<bool(std::size_t)>& a_mayTake) {
    if (a_isNew) {
        m_reading = std::make_unique<TexelFile>(m_file);
        m_rowsUploaded = 0;
        m_isPartial = true;
        // Not BGRA: that opens a faster path in software GL, but Mesa 22.3 paints tinted quads wrongly on it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_size.x, m_size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        if (m_keepsHalfSize) AllocateHalfSize(m_size);
    }
    // No open reader means that an earlier call finished the copy.
    if (!m_reading) return true;
    while (m_rowsUploaded < m_size.y) {
        // Asked before reading, so a refusal leaves the reader and the row count where the next
        // call resumes.
        if (!a_mayTake(m_reading->NextBandBytes())) return false;
        const std::span<uint8_t> band = m_reading->ReadBand();
        if (band.empty()) {
            Log::Error("{}: not a readable picture", m_file.string());
            break;
        }
        // Mapped before the halving below, so that both levels carry the same colours.
        if (m_colorMatrix) MapColors(band, *m_colorMatrix);
        const int rows = static_cast<int>(band.size()) / (m_size.x * TexelFile::kChannels);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_rowsUploaded, m_size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
        if (m_keepsHalfSize) UploadHalfSize(band.data(), {m_size.x, rows}, m_rowsUploaded);
        m_rowsUploaded += rows;
    }
    m_reading.reset();
    m_isPartial = false;
    return true;
}

CoverageTexture::CoverageTexture(Vec2i a_size) {
    m_size = a_size;
    Clear();
}

void CoverageTexture::Free::operator()(uint8_t* a_bytes) const {
    // The block comes from calloc, so it must go back through free, not delete[].
    std::free(a_bytes);
}

void CoverageTexture::Write(Vec2i a_corner, Vec2i a_size, const uint8_t* a_coverage) {
    for (int row = 0; row < a_size.y; ++row) {
        std::copy_n(a_coverage + row * a_size.x, a_size.x,
                    m_coverage.get() + (a_corner.y + row) * m_size.x + a_corner.x);
    }
    // Filtering reads one texel beyond the block.
    m_writtenEnd = std::min(std::max(m_writtenEnd, a_corner.y + a_size.y + 1), m_size.y);
    MarkRows(a_corner.y, a_corner.y + a_size.y);
}

void CoverageTexture::Clear() {
    // A fresh block of zeros, rather than zeros written over the old one, gives the written pages back.
    m_coverage.reset(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(m_size.x) * m_size.y, 1)));
    if (!m_coverage) throw std::bad_alloc();
    // The rows written so far count as changed, so that the next upload replaces their old glyphs
    // with zeros.
    MarkRows(0, std::exchange(m_writtenEnd, 0));
}

void CoverageTexture::MarkRows(int a_begin, int a_end) {
    // Equal ends mean an empty range, whose begin must not enter the minimum. Otherwise one span
    // covers everything: rows 3 to 5 and 10 to 12 become 3 to 12.
    m_changedBegin = m_changedBegin == m_changedEnd ? a_begin : std::min(m_changedBegin, a_begin);
    m_changedEnd = std::max(m_changedEnd, a_end);
}

void CoverageTexture::Upload(bool a_isNew) {
    if (a_isNew) {
        // Green, blue and alpha all read the red channel, which makes a coverage value
        // premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, m_size.x, m_size.y);
        // A new GPU copy needs every row written so far, not just the latest changes.
        MarkRows(0, m_writtenEnd);
    }
    if (m_changedBegin == m_changedEnd) return;
    // Rows are tightly packed bytes. Under GL's default alignment of 4, a row 510 wide would be
    // read as 512 and each following row would shift.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_changedBegin, m_size.x, m_changedEnd - m_changedBegin, GL_RED,
                    GL_UNSIGNED_BYTE, m_coverage.get() + m_changedBegin * m_size.x);
    m_changedBegin = m_changedEnd = 0;
}

}  // namespace engine
