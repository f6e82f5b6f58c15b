#include "engine/graphics/ShaderWarming.h"

#include <array>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/core/AssetStore.h"
#include "engine/graphics/Batch.h"
#include "engine/graphics/ClipSpace.h"
#include "engine/graphics/ColorMatrix.h"
#include "engine/graphics/RenderTexture.h"

namespace engine {
namespace {

constexpr Vec2i kOnePixel{1, 1};
/// The software GL compiles apart for textures whose sides are powers of two and for those whose sides are not. The
/// game's pictures and atlas pages have sides of any length, its glyph pages of a power of two.
constexpr int kSide = 3;
constexpr int kCoverageSide = 2;
/// Drawn by the batch itself when no other shader is named.
constexpr const char* kSpriteShader = "sprite";
constexpr const char* kSolidShader = "solid";
/// What a material draws with when it names no shader of its own.
constexpr const char* kMaterialShader = "material";

/// Three texels a side of transparent colour, sampled as an atlas page is: with its half-size level or without.
class ColourSample final : public Texture {
public:
    explicit ColourSample(bool a_hasHalfSize) : m_hasHalfSize(a_hasHalfSize) { m_size = Vec2i(kSide); }

private:
    void Upload(bool a_isNew) override {
        if (!a_isNew) return;
        const std::array<uint8_t, kSide * kSide * 4> clear{};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSide, kSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
        if (!m_hasHalfSize) return;
        // As FileTexture keeps its half-size copy.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 1, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    }

    bool m_hasHalfSize;
};

}  // namespace

ShaderWarming::ShaderWarming() = default;
ShaderWarming::~ShaderWarming() = default;

bool ShaderWarming::IsDone() const {
    return m_isListed && m_next >= m_ways.size();
}

void ShaderWarming::ListWays() {
    m_isListed = true;
    // Only the ways that the game draws: each that is never drawn holds its compiled code for nothing.
    for (const bool isIntoTexture : {false, true}) {
        const auto add = [&](std::string_view a_shader, Sampled a_sampled, Mixing a_mixing,
                             bool a_isTexelForPixel = false, bool a_isColorMapped = false) {
            m_ways.push_back(
                {std::string(a_shader), a_sampled, a_mixing, isIntoTexture, a_isTexelForPixel, a_isColorMapped});
        };
        // Plain colour, such as the fade; sprites, opaque backdrops, letters; sprites under a material.
        for (const Mixing mixing : {Mixing::Replace, Mixing::Over}) {
            add(kSolidShader, Sampled::Nothing, mixing);
            add(kSpriteShader, Sampled::Colour, mixing);
        }
        for (const Sampled sampled : {Sampled::ColourWithHalfSize, Sampled::Coverage})
            add(kSpriteShader, sampled, Mixing::Over);
        for (const Sampled sampled : {Sampled::Colour, Sampled::ColourWithHalfSize})
            add(kMaterialShader, sampled, Mixing::Over);
        // Kept pictures, and pictures passed on between screen effects, are shown texel for pixel, as is art that
        // lies texel for pixel on the screen.
        for (const Mixing mixing : {Mixing::Replace, Mixing::Over}) {
            add(kSpriteShader, Sampled::ColourTexelForPixel, mixing);
            for (const Sampled sampled : {Sampled::Colour, Sampled::ColourWithHalfSize})
                add(kSpriteShader, sampled, mixing, true);
        }
        // Screen effects copy a picture, and blend one over another only between the pictures of a frame. Those of
        // colour alone read it texel for pixel.
        for (const std::string& shader : Assets().Names("shaders", ".frag")) {
            if (shader == kSpriteShader || shader == kSolidShader || shader == kMaterialShader) continue;
            add(shader, Sampled::Colour, Mixing::Replace);
            if (isIntoTexture) add(shader, Sampled::Colour, Mixing::Over);
            if (ColorMatrixOf(shader, 1)) {
                add(shader, Sampled::ColourTexelForPixel, Mixing::Replace);
                add(shader, Sampled::PictureTexelForPixel, Mixing::Replace);
            }
        }
        // Under a filter of colour alone worked into the drawing: art of a tint that is not grey, and the pixels that
        // mixing art touched, shown from the picture so far through the filter's matrix.
        for (const Sampled sampled : {Sampled::Colour, Sampled::ColourWithHalfSize})
            add(kSpriteShader, sampled, Mixing::Over, false, true);
        add(kSpriteShader, Sampled::PictureTexelForPixel, Mixing::Over, false, true);
    }
}

Texture& ShaderWarming::TextureFor(Sampled a_sampled) {
    const auto make = [](std::unique_ptr<Texture>& a_texture, auto a_make) -> Texture& {
        if (!a_texture) a_texture = a_make();
        return *a_texture;
    };
    switch (a_sampled) {
        case Sampled::ColourWithHalfSize:
            return make(m_colourWithHalfSize, [] { return std::make_unique<ColourSample>(true); });
        case Sampled::Coverage:
            return make(m_coverage, [] { return std::make_unique<CoverageTexture>(Vec2i(kCoverageSide)); });
        case Sampled::ColourTexelForPixel:
            if (!m_colourTexelForPixel) {
                m_colourTexelForPixel = std::make_unique<RenderTexture>(Vec2i(kSide));
                m_colourTexelForPixel->SetShownTexelForPixel(true);
            }
            return *m_colourTexelForPixel;
        case Sampled::PictureTexelForPixel:
            if (!m_pictureTexelForPixel) {
                m_pictureTexelForPixel = std::make_unique<RenderTexture>(Vec2i(kSide));
                m_pictureTexelForPixel->KeepBlueFirst();
                m_pictureTexelForPixel->SetShownTexelForPixel(true);
            }
            return *m_pictureTexelForPixel;
        default: return make(m_colour, [] { return std::make_unique<ColourSample>(false); });
    }
}

void ShaderWarming::DrawNext(Batch& a_batch, unsigned a_window) {
    if (!m_isListed) ListWays();
    if (IsDone()) return;
    const Way& way = m_ways[m_next++];
    const Vec2i pixels = way.m_isTexelForPixel ? Vec2i(kSide) : kOnePixel;
    if (way.m_isIntoTexture && !m_target) m_target = std::make_unique<RenderTexture>(Vec2i(kSide));
    const Surface surface{way.m_isIntoTexture ? m_target->AsSurface().m_framebuffer : a_window, {{0, 0}, pixels}};
    // Those pixels are the whole screen, so that the batch judges it worth drawing without blending.
    a_batch.BeginFrame(pixels);
    a_batch.BeginView(surface, Mat4(1));
    if (way.m_isColorMapped) a_batch.SetColorMatrix(glm::mat3(1));
    const float alpha = way.m_mixing == Mixing::Replace ? 1.0f : 0.5f;
    // Not grey, as a grey tint would be drawn from a mapped copy by the plain way.
    a_batch.BeginDrawable(Mat4(1), {1, way.m_isColorMapped ? 0.5f : 1.0f, 1, alpha}, Blend::Normal, nullptr);
    if (way.m_sampled == Sampled::Nothing) {
        a_batch.Quad(kWholeView, {});
    } else if (way.m_shader == kSpriteShader) {
        a_batch.SetTexture(&TextureFor(way.m_sampled), way.m_mixing == Mixing::Replace);
        a_batch.Quad(kWholeView, RenderTexture::kWholeUv);
    } else {
        m_shading.SetShader(way.m_shader);
        a_batch.Cover(surface, TextureFor(way.m_sampled), &m_shading, way.m_mixing != Mixing::Replace);
    }
    a_batch.Flush();
}

}  // namespace engine
