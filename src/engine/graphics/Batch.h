#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/Blend.h"
#include "engine/graphics/Shading.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Texture.h"

namespace engine {

class Material;

/// What one frame cost.
struct DrawStatistics {
    int m_drawCalls = 0;
    int m_triangles = 0;
    /// The area painted, in full screens.
    float m_filledLayers = 0;
    /// How many kept layers had to be painted again, and how many are kept after the frame.
    int m_layersRepainted = 0;
    int m_layersKept = 0;
};

/// Gathers quads and triangles into as few draw calls as their order allows, and drops those out of view.
///
/// A drawable finds it prepared with its node's transform, its tint and its material: it only has to name a texture
/// and hand over shapes in its own coordinates.
class Batch {
public:
    struct Vertex {
        Vec3 m_position;
        Vec2 m_uv;
        /// Straight alpha; multiplied by the tint.
        Color m_color{1, 1, 1, 1};
    };

    Batch() = default;
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

    /// For the shapes that follow. Null paints plain colour. `a_isOpaque` promises that they use no transparent texel.
    void SetTexture(Texture* a_texture, bool a_isOpaque = false);
    /// Replaces the node's transform for the shapes that follow.
    void SetTransform(const Mat4& a_localToWorld) { m_localToClip = m_worldToClip * a_localToWorld; }
    /// Replaces the tint, which starts as the drawable's colour with its node's alpha.
    void SetTint(Color a_tint) { m_tint = a_tint; }
    Color Tint() const { return m_tint; }
    const Material* CurrentMaterial() const { return m_material; }
    /// The drawable is drawn with a shader of its own, which reads its texture.
    bool IsShaded() const { return m_shading != nullptr; }

    void Quad(const Rect& a_rect, const UvRect& a_uv, Color a_color = {1, 1, 1, 1});
    /// Neighbours that are given the same corner meet exactly.
    void Quad(Vec2 a_bottomLeft, Vec2 a_topRight, const UvRect& a_uv, Color a_color = {1, 1, 1, 1});
    /// The corners go round the quad, either way.
    void Quad(const std::array<Vertex, 4>& a_corners);
    void Triangles(std::span<const Vertex> a_vertices, std::span<const uint16_t> a_indices);

    /// Draws what has been gathered. Only needed before overwriting texels that gathered shapes use.
    void Flush();

    /// How many pixels of the target one local unit covers, at the local origin.
    float PixelsPerUnit() const;
    /// The part of the local plane that can be in view; unbounded when the horizon is.
    Rect VisibleRect() const;

    // For the renderer.

    void BeginFrame(Vec2i a_screenPixels);
    /// Ends any colour matrix.
    void BeginView(const Surface& a_surface, const Mat4& a_worldToClip);
    /// Maps the colour of all that follows in this view, clearing included, as a screen effect of colour alone would.
    void SetColorMatrix(const std::optional<glm::mat3>& a_matrix);
    void Clear(Color a_color);
    /// In the view's coordinates, -1..1.
    void SetClip(const Rect& a_clip);
    void BeginDrawable(const Mat4& a_localToWorld, Color a_tint, Blend a_blend, Material* a_material);
    /// Covers a surface with a drawn picture, through a shader if one is given.
    void Cover(const Surface& a_surface, Texture& a_picture, const Shading* a_shading, bool a_isBlended);
    /// Confines all drawing into one framebuffer, clearing included, to an area of its pixels, until lifted with
    /// nothing.
    void SetBound(const std::optional<Surface>& a_bound);
    /// While on, gathers the pixels that drawables of a blend other than Normal may touch, as one area of the
    /// framebuffer's; TakeMixedArea returns it and starts again.
    void GatherMixedArea(bool a_isGathering) { m_isGatheringMixed = a_isGathering; }
    std::optional<Surface> TakeMixedArea() { return std::exchange(m_mixedArea, std::nullopt); }
    /// While on, notes the atlas pages that are drawn the plain way with a grey tint, which a copy mapped by a colour
    /// matrix would serve (FileTexture::MappedCopy); TakeNoted returns them, each once, and starts again.
    void NoteMappable(bool a_isNoting) { m_isNotingMappable = a_isNoting; }
    std::vector<FileTexture*> TakeNoted() { return std::exchange(m_noted, {}); }
    /// Whether this frame drew with the page itself where a mapped copy would not have served.
    bool NeedsItself(const FileTexture* a_page) const {
        return std::ranges::find(m_needingItself, a_page) != m_needingItself.end();
    }
    const DrawStatistics& Statistics() const { return m_statistics; }
    DrawStatistics& Statistics() { return m_statistics; }

private:
    struct GpuVertex {
        Vec4 m_position;
        Vec2 m_uv;
        std::array<uint8_t, 4> m_color;

        bool operator==(const GpuVertex&) const = default;
    };

    /// What cannot change within a draw call.
    struct State {
        Texture* m_texture = nullptr;
        const Shading* m_shading = nullptr;
        enum class Mixing { Replace, Over, Multiply } m_mixing = Mixing::Over;
        /// The texture is read at the nearest texel: each pixel's centre falls on a texel's, where filtering gives
        /// that texel's colour too, and the software GL reads nearest for less.
        bool m_isNearest = false;

        bool operator==(const State&) const = default;
    };

public:
    /// Draw calls held back, with everything that decides their pixels: the shapes as the view projects them, the
    /// texture, the shader's values, the blending, the clip and the colour matrix.
    class Recording {
    public:
        /// Whether they draw the same pixels as another recording, into a target of the same size.
        bool operator==(const Recording& a_other) const { return m_calls == a_other.m_calls; }
        bool IsEmpty() const { return m_calls.empty(); }
        /// The area that they paint, in full screens.
        float Layers() const { return m_layers; }
        /// The part of it read from textures through filtering, rather than at the nearest texel.
        float FilteredLayers() const { return m_filteredLayers; }
        /// Whether their picture stays the same while the calls do: they read only art that never changes, and none
        /// of them multiplies with what lies under it.
        bool IsKeepable() const;
        /// The part of the view that they may paint, -1..1: the whole pixels of a target of that size whose centres
        /// they may cover.
        Rect Bounds(Vec2i a_pixels) const;
        /// Whether an opaque rectangle among them covers the centre of every pixel of that part of the view.
        bool Hides(const Rect& a_area, Vec2i a_pixels) const;

    private:
        friend class Batch;

        struct Call {
            State m_state;
            /// The shader's values as they were, since the material may change them afterwards.
            std::optional<Shading> m_values;
            std::optional<glm::mat3> m_colorMatrix;
            Rect m_clip;
            std::vector<GpuVertex> m_vertices;
            std::vector<uint32_t> m_indices;

            bool operator==(const Call&) const = default;
        };

        std::vector<Call> m_calls;
        float m_layers = 0;
        float m_filteredLayers = 0;
    };

    /// The draw calls that follow are held back until EndRecording, and their area is not counted.
    void BeginRecording();
    Recording EndRecording();
    /// The area of a part of the current view, -1..1, in full screens.
    float LayersIn(const Rect& a_area) const;
    /// Draws recorded calls into the current view, as they would have been drawn.
    void Replay(const Recording& a_recording);

private:
    std::array<uint8_t, 4> Pack(Color a_color) const;
    /// A page's mapped copy, and the colour matrix to draw it through in place of the page under another.
    struct CopyWay {
        FileTexture* m_copy;
        std::optional<glm::mat3> m_rest;
    };
    static std::optional<CopyWay> CopyWayFor(const FileTexture& a_page, const std::optional<glm::mat3>& a_matrix);
    /// Whether the shape's page would be drawn from a copy that is whole, so that the page itself need not be; notes
    /// the page as needed itself where no copy can serve the shape.
    bool IsServedByCopy(std::span<const Vertex> a_vertices);
    /// Whether a textured quad, as projected, puts the centre of each pixel it covers on the centre of a texel.
    bool IsTexelForPixel(std::span<const Vertex> a_vertices) const;
    State::Mixing MixingFor(std::span<const Vertex> a_vertices, float a_layers) const;
    void ApplyState(const State& a_state, const Shading* a_values, const std::optional<glm::mat3>& a_colorMatrix) const;
    /// Draws one call, under a colour matrix by the plain way where that gives the same picture.
    void Submit(const State& a_state, const Shading* a_values, const std::optional<glm::mat3>& a_colorMatrix,
                std::span<const GpuVertex> a_vertices, std::span<const uint32_t> a_indices);
    void Draw(std::span<const GpuVertex> a_vertices, std::span<const uint32_t> a_indices);
    /// Adds what projected shapes may touch to the mixed area.
    void GatherMixed(std::span<const Vec4> a_projected);

    std::vector<GpuVertex> m_vertices;
    std::vector<uint32_t> m_indices;
    std::vector<Vec4> m_projected;
    State m_gathered;

    Surface m_surface;
    Rect m_clip;
    /// The clip as it was set, before the bound.
    Rect m_unboundClip;
    Mat4 m_worldToClip{1};
    Mat4 m_localToClip{1};
    Texture* m_texture = nullptr;
    bool m_isOpaque = false;
    Color m_tint{1, 1, 1, 1};
    Blend m_blend = Blend::Normal;
    const Material* m_material = nullptr;
    const Shading* m_shading = nullptr;
    std::optional<glm::mat3> m_colorMatrix;
    std::optional<Surface> m_bound;
    bool m_isGatheringMixed = false;
    std::optional<Surface> m_mixedArea;
    bool m_isNotingMappable = false;
    std::vector<FileTexture*> m_noted;
    std::vector<const FileTexture*> m_needingItself;
    std::vector<GpuVertex> m_mappedVertices;
    std::optional<Recording> m_recording;
    float m_layersBeforeRecording = 0;

    float m_screenPixels = 1;
    /// Reads the bound texture at its nearest texel, whatever the texture's own filter.
    mutable unsigned m_nearestSampler = 0;
    DrawStatistics m_statistics;
};

}  // namespace engine
