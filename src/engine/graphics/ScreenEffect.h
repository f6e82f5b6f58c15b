#pragma once

#include <optional>

#include <glm/mat3x3.hpp>

#include "engine/core/Component.h"
#include "engine/graphics/Surface.h"

namespace engine {

class Batch;
class RenderTexture;
class Shading;

/// One effect's turn in a frame: the picture so far, and the means to draw the picture that follows it.
/// A null shading copies; pictures are stretched to fit.
class EffectPass {
public:
    EffectPass(Batch& a_batch, RenderTexture& a_source, const Surface& a_output)
        : m_batch(a_batch), m_source(a_source), m_output(a_output) {}

    /// Where a shader reads its picture: filtered, as one that reads beside its pixel needs, or only the texel under
    /// each pixel, which the software GL samples much faster and which gives the same colour.
    enum class Sampling { Filtered, TexelForPixel };

    RenderTexture& Source() const { return m_source; }

    /// Replaces a buffer's picture.
    void Draw(RenderTexture& a_from, RenderTexture& a_to, const Shading* a_shading = nullptr,
              Sampling a_sampling = Sampling::Filtered);
    /// Blends over a buffer's picture.
    void Overlay(RenderTexture& a_from, RenderTexture& a_to, const Shading* a_shading = nullptr,
                 Sampling a_sampling = Sampling::Filtered);
    /// Draws the effect's result. If it is never called, the source passes on unchanged.
    void Output(RenderTexture& a_from, const Shading* a_shading = nullptr, Sampling a_sampling = Sampling::Filtered);

    bool HasOutput() const { return m_hasOutput; }

private:
    Batch& m_batch;
    RenderTexture& m_source;
    Surface m_output;
    bool m_hasOutput = false;
};

/// Base of the components on a camera's node that rework everything drawn up to and including that camera.
class ScreenEffect : public Component {
public:
    /// An idle effect is left out of the frame, at no cost.
    virtual bool IsIdle() const { return false; }
    virtual void Apply(EffectPass& a_pass) = 0;
    /// For an effect whose Apply changes each pixel's colour alone, by a matrix: that matrix. The renderer then works
    /// it into the colours of what it covers, when nothing there needs the picture itself, and Apply is not called.
    virtual std::optional<glm::mat3> ColorMatrix() const { return std::nullopt; }
};

}  // namespace engine
