#include "engine/graphics/Batch.h"

#include <algorithm>
#include <cmath>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

#include "engine/graphics/ClipSpace.h"
#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"

namespace engine {
namespace {

constexpr std::array<uint16_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// Below this share of the screen, skipping the blend saves less than the extra draw call costs.
constexpr float kLeastOpaqueLayers = 0.05f;
/// In pixels: how close to the centre of a pixel an edge may pass and still be taken to cover it.
constexpr float kCentreSlack = 1.0f / 64;

uint8_t ToByte(float a_value) {
    return static_cast<uint8_t>(std::lround(std::clamp(a_value, 0.0f, 1.0f) * 255));
}

/// Premultiplied colour of a grey tint: a mapped copy serves it.
bool IsGrey(const std::array<uint8_t, 4>& a_color) {
    return a_color[0] == a_color[1] && a_color[1] == a_color[2];
}

/// The smallest area that holds both; either may be nothing.
std::optional<PixelRect> Union(const std::optional<PixelRect>& a_one, const PixelRect& a_other) {
    if (a_other.m_size.x <= 0 || a_other.m_size.y <= 0) return a_one;
    if (!a_one) return a_other;
    const Vec2i low = glm::min(a_one->m_corner, a_other.m_corner);
    const Vec2i high = glm::max(a_one->m_corner + a_one->m_size, a_other.m_corner + a_other.m_size);
    return PixelRect{low, high - low};
}

PixelRect Intersection(const PixelRect& a_one, const PixelRect& a_other) {
    const Vec2i low = glm::max(a_one.m_corner, a_other.m_corner);
    const Vec2i high = glm::min(a_one.m_corner + a_one.m_size, a_other.m_corner + a_other.m_size);
    return {low, glm::max(high - low, 0)};
}

}  // namespace

Batch::~Batch() {
    if (m_nearestSampler != 0) glDeleteSamplers(1, &m_nearestSampler);
}

void Batch::BeginFrame(Vec2i a_screenPixels) {
    m_statistics = {};
    m_needingItself.clear();
    m_screenPixels = static_cast<float>(a_screenPixels.x * a_screenPixels.y);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);
    for (const GLuint attribute : {Shader::kPosition, Shader::kUv, Shader::kColor})
        glEnableVertexAttribArray(attribute);
}

void Batch::BeginView(const Surface& a_surface, const Mat4& a_worldToClip) {
    Flush();
    // With its drawing threads, the software GL otherwise queues the drawing of several targets at once, and each
    // queued batch holds the textures that it drew with, deleted ones too, until the GL happens to reuse that batch:
    // after the battle, whose frames draw into several targets, 17 MiB stayed held for the rest of the run. Letting
    // one target's drawing finish before the next one's begins keeps a single batch in use. The threads still share
    // each target's painting, and the frame's end waits for its drawing anyway.
    if (a_surface.m_framebuffer != m_surface.m_framebuffer) glFinish();
    m_surface = a_surface;
    m_worldToClip = a_worldToClip;
    const PixelRect& area = a_surface.m_area;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, a_surface.m_framebuffer);
    glViewport(area.m_corner.x, area.m_corner.y, area.m_size.x, area.m_size.y);
    SetClip(kWholeView);
    m_colorMatrix.reset();
}

void Batch::SetColorMatrix(const std::optional<glm::mat3>& a_matrix) {
    Flush();
    m_colorMatrix = a_matrix;
}

void Batch::Clear(Color a_color) {
    Flush();
    const Vec3 rgb = (m_colorMatrix ? *m_colorMatrix : glm::mat3(1)) * Vec3(a_color.r, a_color.g, a_color.b);
    glClearColor(rgb.r * a_color.a, rgb.g * a_color.a, rgb.b * a_color.a, a_color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Batch::SetClip(const Rect& a_clip) {
    Flush();
    const PixelRect& view = m_surface.m_area;
    m_unboundClip = a_clip;
    m_clip = a_clip;
    if (m_bound && m_bound->m_framebuffer == m_surface.m_framebuffer) {
        // Clipped here too, so that what lies beyond is dropped and not counted as painted.
        const auto toView = [&](Vec2i a_pixel) {
            return Vec2(a_pixel - view.m_corner) / Vec2(glm::max(view.m_size, 1)) * 2.0f - 1.0f;
        };
        const Vec2 low = glm::max(a_clip.m_min, toView(m_bound->m_area.m_corner));
        const Vec2 high =
            glm::max(glm::min(a_clip.Max(), toView(m_bound->m_area.m_corner + m_bound->m_area.m_size)), low);
        m_clip = Rect::FromCorners(low, high);
    }
    const auto toPixel = [&](Vec2 a_point) {
        return view.m_corner + Vec2i(glm::round((a_point + 1.0f) / 2.0f * Vec2(view.m_size)));
    };
    const Vec2i corner = toPixel(m_clip.m_min);
    const Vec2i size = glm::max(toPixel(m_clip.Max()) - corner, 0);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Batch::SetBound(const std::optional<Surface>& a_bound) {
    Flush();
    m_bound = a_bound;
    SetClip(m_unboundClip);
}

std::optional<Batch::CopyWay> Batch::CopyWayFor(const FileTexture& a_page, const std::optional<glm::mat3>& a_matrix) {
    FileTexture* copy = a_page.ReadyCopy();
    if (!copy) return std::nullopt;
    const glm::mat3 wanted = a_matrix.value_or(glm::mat3(1));
    if (wanted == *copy->ColorMatrix()) return CopyWay{copy, std::nullopt};
    if (!copy->InverseMatrix()) return std::nullopt;
    return CopyWay{copy, wanted * *copy->InverseMatrix()};
}

void Batch::GatherMixed(std::span<const Vec4> a_projected) {
    const PixelRect& view = m_surface.m_area;
    PixelRect touched = view;
    if (std::ranges::all_of(a_projected, [](const Vec4& a_at) { return a_at.w > 0; })) {
        Vec2 low(m_clip.Max());
        Vec2 high(m_clip.m_min);
        for (const Vec4& at : a_projected) {
            low = glm::min(low, Vec2(at) / at.w);
            high = glm::max(high, Vec2(at) / at.w);
        }
        low = glm::max(low, m_clip.m_min);
        high = glm::min(high, m_clip.Max());
        if (glm::any(glm::greaterThanEqual(low, high))) return;
        // A pixel beyond each side, as rasterising rounds.
        const auto toPixel = [&](Vec2 a_point) { return (a_point + 1.0f) / 2.0f * Vec2(view.m_size); };
        const Vec2i first = Vec2i(glm::floor(toPixel(low))) - 1;
        const Vec2i last = Vec2i(glm::ceil(toPixel(high))) + 1;
        touched = Intersection({view.m_corner + first, last - first}, view);
    }
    if (m_mixedArea && m_mixedArea->m_framebuffer != m_surface.m_framebuffer) m_mixedArea.reset();
    const std::optional<PixelRect> area =
        Union(m_mixedArea ? std::optional<PixelRect>(m_mixedArea->m_area) : std::nullopt, touched);
    if (area) m_mixedArea = Surface{m_surface.m_framebuffer, *area};
}

void Batch::BeginDrawable(const Mat4& a_localToWorld, Color a_tint, Blend a_blend, Material* a_material) {
    SetTransform(a_localToWorld);
    SetTexture(nullptr);
    m_tint = a_tint;
    m_blend = a_blend;
    m_material = a_material;
    m_shading = a_material ? a_material->ShadingToDraw() : nullptr;
}

void Batch::Cover(const Surface& a_surface, Texture& a_picture, const Shading* a_shading, bool a_isBlended) {
    BeginView(a_surface, Mat4(1));
    BeginDrawable(Mat4(1), {1, 1, 1, 1}, Blend::Normal, nullptr);
    SetTexture(&a_picture);
    m_shading = a_shading;
    Quad(kWholeView, RenderTexture::kWholeUv);
    if (!a_isBlended) m_gathered.m_mixing = State::Mixing::Replace;
    Flush();
}

void Batch::SetTexture(Texture* a_texture, bool a_isOpaque) {
    m_texture = a_texture;
    m_isOpaque = a_isOpaque || !a_texture;
}

void Batch::Quad(const Rect& a_rect, const UvRect& a_uv, Color a_color) {
    Quad(a_rect.m_min, a_rect.Max(), a_uv, a_color);
}

void Batch::Quad(Vec2 a_bottomLeft, Vec2 a_topRight, const UvRect& a_uv, Color a_color) {
    Quad({{{{a_bottomLeft.x, a_bottomLeft.y, 0}, {a_uv.m_left, a_uv.m_bottom}, a_color},
           {{a_topRight.x, a_bottomLeft.y, 0}, {a_uv.m_right, a_uv.m_bottom}, a_color},
           {{a_topRight.x, a_topRight.y, 0}, {a_uv.m_right, a_uv.m_top}, a_color},
           {{a_bottomLeft.x, a_topRight.y, 0}, {a_uv.m_left, a_uv.m_top}, a_color}}});
}

void Batch::Quad(const std::array<Vertex, 4>& a_corners) {
    Triangles(a_corners, kQuadIndices);
}

void Batch::Triangles(std::span<const Vertex> a_vertices, std::span<const uint16_t> a_indices) {
    m_projected.clear();
    unsigned allBeyond = ~0u;
    for (const Vertex& vertex : a_vertices) {
        allBeyond &= SidesBeyond(m_projected.emplace_back(m_localToClip * Vec4(vertex.m_position, 1)), m_clip);
    }
    if (allBeyond != 0) return;

    float share = 0;
    for (size_t at = 0; at + 2 < a_indices.size(); at += 3) {
        share += CoveredShare(
            {m_projected[a_indices[at]], m_projected[a_indices[at + 1]], m_projected[a_indices[at + 2]]}, m_clip);
    }
    if (share <= 0) return;
    if (m_isGatheringMixed && m_blend != Blend::Normal) GatherMixed(m_projected);
    // Left out of a frame whose share of uploading is spent; that frame is hidden (DrawPreparation).
    const bool isServedByCopy = m_texture && IsServedByCopy(a_vertices);
    if (m_texture && !isServedByCopy && !m_texture->IsReady() && !m_texture->Prepare()) return;
    // Left out until its copy is whole; only an atlas page is served by a copy.
    if (isServedByCopy && !static_cast<FileTexture*>(m_texture)->ReadyCopy()) return;
    const float layers =
        share * static_cast<float>(m_surface.m_area.m_size.x * m_surface.m_area.m_size.y) / m_screenPixels;
    m_statistics.m_filledLayers += layers;

    // Only where it pays, and not for a shader of its own, which may read beside the texel, nor under a colour
    // matrix: each is a shader of the software GL's to compile.
    const bool isNearest = m_texture && !m_shading && !m_colorMatrix && layers >= kLeastOpaqueLayers &&
                           a_vertices.size() == 4 && IsTexelForPixel(a_vertices);
    const State state{m_texture, m_texture ? m_shading : nullptr, MixingFor(a_vertices, layers), isNearest};
    if (m_recording && m_texture && !isNearest) m_recording->m_filteredLayers += layers;
    if (state != m_gathered) Flush();
    m_gathered = state;

    // A shape that faces a perspective camera lies at one depth. Dividing by it here gives the same picture, as
    // interpolation across such a shape is linear on the screen, and the software GL draws it a little faster.
    const float depth = m_projected.front().w;
    if (depth > 0 && depth != 1 &&
        std::ranges::all_of(m_projected, [&](const Vec4& a_at) { return a_at.w == depth; })) {
        for (Vec4& corner : m_projected) corner = Vec4(Vec3(corner) / depth, 1);
    }
    const auto first = static_cast<uint32_t>(m_vertices.size());
    for (const uint16_t index : a_indices) m_indices.push_back(first + index);
    for (size_t at = 0; at < a_vertices.size(); ++at) {
        m_vertices.push_back({m_projected[at], a_vertices[at].m_uv, Pack(a_vertices[at].m_color)});
    }
}

bool Batch::IsServedByCopy(std::span<const Vertex> a_vertices) {
    auto* page = dynamic_cast<FileTexture*>(m_texture);
    if (!page) return false;
    const bool isGrey =
        std::ranges::all_of(a_vertices, [&](const Vertex& a_vertex) { return IsGrey(Pack(a_vertex.m_color)); });
    // Shaded or tinted art needs the page itself, whether it is drawn this frame or left out.
    if (m_shading || !isGrey) {
        if (std::ranges::find(m_needingItself, page) == m_needingItself.end()) m_needingItself.push_back(page);
        return false;
    }
    if (CopyWayFor(*page, m_colorMatrix)) return true;
    // Under the cover of a change, a page whose copy is coming waits for it, at the frame's share, rather than come
    // back itself: what is left out does not show.
    FileTexture* coming = page->ComingCopy();
    if (!coming || !m_colorMatrix || coming->ColorMatrix() != m_colorMatrix || page->IsReady() ||
        !DrawPreparation::IsLimited())
        return false;
    coming->Prepare();
    return true;
}

bool Batch::IsTexelForPixel(std::span<const Vertex> a_vertices) const {
    constexpr float kTolerance = 1e-3f;
    const auto isWhole = [](float a_value) { return std::abs(a_value - std::round(a_value)) <= kTolerance; };
    const Vec2 viewPixels(m_surface.m_area.m_size);
    const Vec2 texels(m_texture->Size());
    std::array<Vec2, 4> pixels;
    std::array<Vec2, 4> texelsAt;
    for (size_t at = 0; at < 4; ++at) {
        const Vec4& projected = m_projected[at];
        if (projected.w <= 0) return false;
        pixels[at] = (Vec2(projected) / projected.w + 1.0f) / 2.0f * viewPixels;
        texelsAt[at] = a_vertices[at].m_uv * texels;
    }
    // Per axis, texel = ±pixel + a whole number, the same for every corner: no scale, no turn, no shear.
    for (int axis = 0; axis < 2; ++axis) {
        float sign = 0;
        for (size_t at = 1; at < 4; ++at) {
            const float along = pixels[at][axis] - pixels[0][axis];
            const float read = texelsAt[at][axis] - texelsAt[0][axis];
            if (std::abs(along) <= kTolerance && std::abs(read) <= kTolerance) continue;
            if (sign == 0) sign = along * read > 0 ? 1.0f : -1.0f;
            if (std::abs(read - sign * along) > kTolerance) return false;
        }
        if (sign == 0 || !isWhole(pixels[0][axis]) || !isWhole(texelsAt[0][axis] - sign * pixels[0][axis]))
            return false;
    }
    return true;
}

Batch::State::Mixing Batch::MixingFor(std::span<const Vertex> a_vertices, float a_layers) const {
    if (m_blend == Blend::Multiply) return State::Mixing::Multiply;
    const bool isWorthIt = a_layers >= kLeastOpaqueLayers || m_gathered.m_mixing == State::Mixing::Replace;
    const bool hidesAll =
        m_isOpaque && m_blend == Blend::Normal && m_tint.a >= 1 &&
        std::ranges::all_of(a_vertices, [](const Vertex& a_vertex) { return a_vertex.m_color.a >= 1; });
    return hidesAll && isWorthIt ? State::Mixing::Replace : State::Mixing::Over;
}

std::array<uint8_t, 4> Batch::Pack(Color a_color) const {
    const float alpha = std::clamp(a_color.a * m_tint.a, 0.0f, 1.0f);
    // Premultiplied colour that hides nothing is simply added.
    return {ToByte(a_color.r * m_tint.r * alpha), ToByte(a_color.g * m_tint.g * alpha),
            ToByte(a_color.b * m_tint.b * alpha), ToByte(m_blend == Blend::Additive ? 0 : alpha)};
}

void Batch::Flush() {
    if (m_indices.empty()) return;
    if (m_recording) {
        const Shading* values = m_gathered.m_shading;
        m_recording->m_calls.push_back({m_gathered, values ? std::optional<Shading>(*values) : std::nullopt,
                                        m_colorMatrix, m_clip, std::move(m_vertices), std::move(m_indices)});
    } else {
        Submit(m_gathered, m_gathered.m_shading, m_colorMatrix, m_vertices, m_indices);
    }
    m_vertices.clear();
    m_indices.clear();
}

void Batch::Submit(const State& a_state, const Shading* a_values, const std::optional<glm::mat3>& a_colorMatrix,
                   std::span<const GpuVertex> a_vertices, std::span<const uint32_t> a_indices) {
    auto* page = dynamic_cast<FileTexture*>(a_state.m_texture);
    const bool isMappable = page && !a_values && std::ranges::all_of(a_vertices, [](const GpuVertex& a_vertex) {
                                return IsGrey(a_vertex.m_color);
                            });
    if (isMappable && m_isNotingMappable && std::ranges::find(m_noted, page) == m_noted.end()) m_noted.push_back(page);
    if (a_colorMatrix && !a_values && !a_state.m_texture) {
        // Plain colour is interpolated linearly, so its corners can be mapped here.
        const glm::mat3& matrix = *a_colorMatrix;
        m_mappedVertices.assign(a_vertices.begin(), a_vertices.end());
        for (GpuVertex& vertex : m_mappedVertices) {
            const Vec3 rgb = matrix * (Vec3(vertex.m_color[0], vertex.m_color[1], vertex.m_color[2]) / 255.0f);
            for (int channel = 0; channel < 3; ++channel)
                vertex.m_color[channel] = std::min(ToByte(rgb[channel]), vertex.m_color[3]);
        }
        ApplyState(a_state, nullptr, std::nullopt);
        return Draw(m_mappedVertices, a_indices);
    }
    if (isMappable) {
        // A grey tint times the mapped texel is the mapped colour of the tinted texel: a page with a copy is drawn
        // from it, through what is left of the matrix to apply, so that the page itself need not be kept.
        if (const std::optional<CopyWay> way = CopyWayFor(*page, a_colorMatrix)) {
            State mapped = a_state;
            mapped.m_texture = way->m_copy;
            ApplyState(mapped, nullptr, way->m_rest);
            return Draw(a_vertices, a_indices);
        }
    }
    ApplyState(a_state, a_values, a_colorMatrix);
    Draw(a_vertices, a_indices);
}

void Batch::Draw(std::span<const GpuVertex> a_vertices, std::span<const uint32_t> a_indices) {
    const GpuVertex& first = a_vertices.front();
    glVertexAttribPointer(Shader::kPosition, 4, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), &first.m_position);
    glVertexAttribPointer(Shader::kUv, 2, GL_FLOAT, GL_FALSE, sizeof(GpuVertex), &first.m_uv);
    glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(GpuVertex), &first.m_color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(a_indices.size()), GL_UNSIGNED_INT, a_indices.data());
    ++m_statistics.m_drawCalls;
    m_statistics.m_triangles += static_cast<int>(a_indices.size() / 3);
}

void Batch::ApplyState(const State& a_state, const Shading* a_values,
                       const std::optional<glm::mat3>& a_colorMatrix) const {
    const bool isColorMapped = a_colorMatrix.has_value();
    const Shader* shader = a_values ? &Shader::Named(a_values->ShaderName(), isColorMapped) : nullptr;
    if (!shader || !shader->IsUsable()) {
        shader = &Shader::Named(a_state.m_texture ? "sprite" : "solid", isColorMapped);
    }
    shader->Use(a_values, a_colorMatrix.value_or(glm::mat3(1)));
    if (a_state.m_texture) a_state.m_texture->Bind();
    if (a_state.m_isNearest && m_nearestSampler == 0) {
        glGenSamplers(1, &m_nearestSampler);
        glSamplerParameteri(m_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glSamplerParameteri(m_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glSamplerParameteri(m_nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glSamplerParameteri(m_nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindSampler(0, a_state.m_isNearest ? m_nearestSampler : 0);
    if (a_state.m_mixing == State::Mixing::Replace) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFunc(a_state.m_mixing == State::Mixing::Multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Batch::BeginRecording() {
    Flush();
    m_recording.emplace();
    m_layersBeforeRecording = m_statistics.m_filledLayers;
}

Batch::Recording Batch::EndRecording() {
    Flush();
    Recording recording = std::move(*m_recording);
    m_recording.reset();
    recording.m_layers = m_statistics.m_filledLayers - m_layersBeforeRecording;
    m_statistics.m_filledLayers = m_layersBeforeRecording;
    return recording;
}

float Batch::LayersIn(const Rect& a_area) const {
    const Vec2 share = glm::max(a_area.m_size, 0.0f) / 2.0f;
    return share.x * share.y * static_cast<float>(m_surface.m_area.m_size.x * m_surface.m_area.m_size.y) /
           m_screenPixels;
}

void Batch::Replay(const Recording& a_recording) {
    Flush();
    const Rect clip = m_unboundClip;
    for (const Recording::Call& call : a_recording.m_calls) {
        SetClip(call.m_clip);
        Submit(call.m_state, call.m_values ? &*call.m_values : nullptr, call.m_colorMatrix, call.m_vertices,
               call.m_indices);
    }
    m_statistics.m_filledLayers += a_recording.m_layers;
    SetClip(clip);
}

bool Batch::Recording::IsKeepable() const {
    return std::ranges::all_of(m_calls, [](const Call& a_call) {
        const Texture* texture = a_call.m_state.m_texture;
        return a_call.m_state.m_mixing != State::Mixing::Multiply &&
               (!texture || dynamic_cast<const FileTexture*>(texture));
    });
}

Rect Batch::Recording::Bounds(Vec2i a_pixels) const {
    Vec2 low(1);
    Vec2 high(-1);
    for (const Call& call : m_calls) {
        Vec2 callLow(1);
        Vec2 callHigh(-1);
        for (const GpuVertex& vertex : call.m_vertices) {
            // A corner behind the eye has no place on the view: the shape may reach anywhere.
            const Vec2 point = vertex.m_position.w > 0 ? Vec2(vertex.m_position) / vertex.m_position.w : Vec2(NAN);
            if (glm::any(glm::isnan(point))) {
                callLow = Vec2(-1);
                callHigh = Vec2(1);
                break;
            }
            callLow = glm::min(callLow, point);
            callHigh = glm::max(callHigh, point);
        }
        low = glm::min(low, glm::max(callLow, call.m_clip.m_min));
        high = glm::max(high, glm::min(callHigh, call.m_clip.Max()));
    }
    low = glm::clamp(low, -1.0f, 1.0f);
    high = glm::clamp(high, low, Vec2(1.0f));
    // A pixel is painted only where its centre is covered; a hair of slack keeps a centre that lies on an edge.
    const Vec2 pixels(a_pixels);
    const Vec2 first = glm::ceil((low + 1.0f) / 2.0f * pixels - 0.5f - kCentreSlack);
    const Vec2 last = glm::max(first, glm::floor((high + 1.0f) / 2.0f * pixels + 0.5f + kCentreSlack));
    return Rect::FromCorners(first / pixels * 2.0f - 1.0f, last / pixels * 2.0f - 1.0f);
}

bool Batch::Recording::Hides(const Rect& a_area, Vec2i a_pixels) const {
    // What counts is that the quad covers the centre of every pixel of the area, as only those are painted.
    const Vec2 inset = (0.5f - kCentreSlack) * 2.0f / Vec2(a_pixels);
    const Rect centres = Rect::FromCorners(a_area.m_min + inset, glm::max(a_area.Max() - inset, a_area.m_min + inset));
    // An upright quad: four corners of one rectangle, each once, drawn as the two triangles that a quad is made of.
    const auto rectangleOf = [](const Call& a_call, size_t a_quad) -> std::optional<Rect> {
        const size_t first = a_quad * 4;
        for (size_t at = 0; at < kQuadIndices.size(); ++at) {
            if (a_call.m_indices[a_quad * 6 + at] != first + kQuadIndices[at]) return std::nullopt;
        }
        std::array<Vec2, 4> corners;
        for (size_t at = 0; at < 4; ++at) {
            const Vec4& position = a_call.m_vertices[first + at].m_position;
            if (!(position.w > 0)) return std::nullopt;
            corners[at] = Vec2(position) / position.w;
        }
        const Vec2 low = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
        const Vec2 high = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
        int found = 0;
        for (const Vec2 corner : corners) {
            const int side = (corner.x == low.x    ? 1
                              : corner.x == high.x ? 2
                                                   : 0) *
                             (corner.y == low.y    ? 1
                              : corner.y == high.y ? 3
                                                   : 0);
            if (side == 0) return std::nullopt;
            found |= 1 << side;
        }
        if (found != (1 << 1 | 1 << 2 | 1 << 3 | 1 << 6)) return std::nullopt;
        return Rect::FromCorners(glm::max(low, a_call.m_clip.m_min), glm::min(high, a_call.m_clip.Max()));
    };
    for (const Call& call : m_calls) {
        if (call.m_state.m_mixing != State::Mixing::Replace) continue;
        if (call.m_vertices.size() % 4 != 0 || call.m_indices.size() != call.m_vertices.size() / 4 * 6) continue;
        for (size_t quad = 0; quad < call.m_vertices.size() / 4; ++quad) {
            const std::optional<Rect> rect = rectangleOf(call, quad);
            if (rect && rect->m_min.x <= centres.m_min.x && rect->m_min.y <= centres.m_min.y &&
                rect->Max().x >= centres.Max().x && rect->Max().y >= centres.Max().y) {
                return true;
            }
        }
    }
    return false;
}

float Batch::PixelsPerUnit() const {
    const float distance = m_localToClip[3].w;
    if (distance <= 0) return 0;
    return glm::length(Vec2(m_localToClip[1]) * Vec2(m_surface.m_area.m_size) / 2.0f) / distance;
}

Rect Batch::VisibleRect() const {
    constexpr float kFar = 1e9f;
    const auto withoutDepth = [&](int a_column) {
        return Vec3(m_localToClip[a_column].x, m_localToClip[a_column].y, m_localToClip[a_column].w);
    };
    const glm::mat3 viewToPlane = glm::inverse(glm::mat3(withoutDepth(0), withoutDepth(1), withoutDepth(3)));
    Vec2 low(kFar);
    Vec2 high(-kFar);
    for (const float x : {m_clip.m_min.x, m_clip.Max().x}) {
        for (const float y : {m_clip.m_min.y, m_clip.Max().y}) {
            const Vec3 point = viewToPlane * Vec3(x, y, 1);
            if (!(point.z > 0) || glm::any(glm::isinf(point))) return Rect::FromCorners(Vec2(-kFar), Vec2(kFar));
            low = glm::min(low, Vec2(point) / point.z);
            high = glm::max(high, Vec2(point) / point.z);
        }
    }
    return Rect::FromCorners(low, high);
}

}  // namespace engine
