#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Shading.h"

namespace engine {

class Batch;
class RenderTexture;
class Texture;

/// The software GL compiles a shader again for each kind of texture that it samples, each way of blending and each
/// kind of target, the first time that a draw call needs it: up to 15 ms, in whatever frame first draws that way, be
/// it a scene's first or the first of an effect. This draws one pixel each way that the game draws, a way a frame, so
/// that those compiles are done early on, while the logo shows, and the game's frames find them ready.
class ShaderWarming {
public:
    ShaderWarming();
    ~ShaderWarming();

    bool IsDone() const;
    /// Draws the next way, into a corner of the window that the frame's picture then covers, or into a texture. Leaves
    /// the batch between frames.
    void DrawNext(Batch& a_batch, unsigned a_window);

private:
    /// The picture so far, which the screen effects read, is kept blue first, and the software GL compiles apart for
    /// that too.
    enum class Sampled { Nothing, Colour, ColourWithHalfSize, Coverage, ColourTexelForPixel, PictureTexelForPixel };
    enum class Mixing { Replace, Over };
    struct Way {
        std::string m_shader;
        Sampled m_sampled;
        Mixing m_mixing;
        bool m_isIntoTexture;
        /// Drawn over as many pixels as the texture has texels, which the batch reads at the nearest texel.
        bool m_isTexelForPixel = false;
        /// Under a colour matrix that the drawing works in, by the colour-mapped variant of the shader.
        bool m_isColorMapped = false;
    };

    void ListWays();
    Texture& TextureFor(Sampled a_sampled);

    std::vector<Way> m_ways;
    bool m_isListed = false;
    std::size_t m_next = 0;
    std::unique_ptr<Texture> m_colour;
    std::unique_ptr<Texture> m_colourWithHalfSize;
    std::unique_ptr<RenderTexture> m_colourTexelForPixel;
    std::unique_ptr<RenderTexture> m_pictureTexelForPixel;
    std::unique_ptr<Texture> m_coverage;
    std::unique_ptr<RenderTexture> m_target;
    Shading m_shading;
};

}  // namespace engine
