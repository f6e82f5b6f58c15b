#include "engine/graphics/Renderer.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ClipSpace.h"
#include "engine/graphics/ColorMatrix.h"
#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ScreenEffect.h"
#include "engine/graphics/SortGroup.h"

namespace engine {
namespace {

/// Of the mapped copies of atlas pages, uploaded a frame: about a millisecond's work.
constexpr std::size_t kMappedBytesPerFrame = 1 << 20;

/// No clipping group's index: the clip of the view is not known.
constexpr int kClipUnknown = DrawList::kNone - 1;

Surface ViewportOf(const Camera& a_camera, const Surface& a_screen) {
    const Vec2 scale = Vec2(a_screen.m_area.m_size) / Screen::Size();
    const Rect rect = a_camera.ScreenRect();
    const Vec2i first = glm::round(rect.m_min * scale);
    const Vec2i last = glm::round(rect.Max() * scale);
    return {a_screen.m_framebuffer, {a_screen.m_area.m_corner + first, glm::max(last - first, 0)}};
}

/// What fills the window beside a picture of another shape: the settings' `letterbox` colour, else black.
Color LetterboxColor() {
    const DataNode* setting = Assets().Settings().Find("letterbox");
    return setting ? Color::Parse(setting->AsString()).value_or(Color::Black()) : Color::Black();
}

}  // namespace

Renderer::Renderer() {
    // Each frame draws the picture so far whole and shows it through an effect's pass: blue first, as the window is.
    for (RenderTexture& picture : m_pictures) picture.KeepBlueFirst();
    m_mixedPixels.KeepBlueFirst();
}

void Renderer::DrawFrame(unsigned a_framebuffer) {
    ++m_drawnFrames;
    DrawPreparation::BeginFrame();
    if (DrawPreparation::IsWithheld()) return DrawBlack(a_framebuffer);
    m_list.Build();
    // From the second frame on, as the first one is the launch's. Before the picture, which covers what it draws.
    if (m_drawnFrames > 1 && !m_shaderWarming.IsDone()) m_shaderWarming.DrawNext(m_batch, a_framebuffer);
    m_batch.BeginFrame(Screen::PictureSize());
    DrawTextureCameras();
    m_batch.BeginView({a_framebuffer, {{0, 0}, Screen::WindowSize()}}, Mat4(1));
    const Surface picture{a_framebuffer, Screen::Letterbox()};
    if (picture.m_area.m_size != Screen::WindowSize()) {
        if (!m_letterboxColor) m_letterboxColor = LetterboxColor();
        m_batch.Clear(*m_letterboxColor);
        m_batch.BeginView(picture, Mat4(1));
    }
    DrawScreenCameras(picture);
    DrawPreparation::PrepareWaiting();
    m_layers.EndFrame();
    m_batch.Statistics().m_layersKept = static_cast<int>(m_layers.Count());
    DrawPreparation::EndFrame();
}

void Renderer::DrawBlack(unsigned a_framebuffer) {
    m_batch.BeginFrame(Screen::PictureSize());
    m_batch.BeginView({a_framebuffer, {{0, 0}, Screen::WindowSize()}}, Mat4(1));
    m_batch.Clear(Color::Black());
    DrawPreparation::EndFrame();
}

void Renderer::KeepWindowFrame() {
    if (!std::exchange(m_isKeepingNextFrame, false)) return;
    m_batch.Flush();
    Image image(Screen::WindowSize());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadPixels(0, 0, image.m_size.x, image.m_size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.m_bytes.data());
    image.FlipVertically();
    m_keptFrame = std::move(image);
    m_keptFrameNumber = Clock::Frame();
}

std::optional<Image> Renderer::TakeKeptFrame() {
    m_isKeepingNextFrame = false;
    const bool isThisFrame = m_keptFrameNumber == Clock::Frame();
    std::optional<Image> kept = std::exchange(m_keptFrame, std::nullopt);
    // Returned by name, so that the window's picture is moved out, not copied.
    if (!isThisFrame) return std::nullopt;
    return kept;
}

void Renderer::Finish() {
    glFinish();
}

void Renderer::DrawTextureCameras() {
    for (Camera* camera : Camera::All()) {
        if (RenderTexture* texture = camera->TargetTexture()) DrawCamera(*camera, texture->AsSurface());
    }
}

void Renderer::DrawScreenCameras(const Surface& a_output) {
    FindEffects();
    FoldColorEffects();
    const bool isStretched = Screen::PictureSize() != a_output.m_area.m_size;
    // Otherwise the last pass replaces the whole of it.
    if (m_effects.empty() && !isStretched) m_batch.Clear(Color::Black());
    // The last effect draws straight into the window, and so do the cameras after it.
    const auto surfaceAfter = [&](size_t a_effectsDone) {
        return a_effectsDone == m_effects.size() && !isStretched ? a_output : Picture(a_effectsDone % 2);
    };
    size_t done = 0;
    if (isStretched || !m_effects.empty()) {
        m_batch.BeginView(Picture(0), Mat4(1));
        m_batch.Clear(Color::Black());
    }
    size_t index = 0;
    for (const Camera* camera : Camera::All()) {
        if (!camera->DrawsToScreen()) continue;
        const bool isLeading = index++ < m_leadingCameras;
        m_batch.NoteMappable(isLeading);
        m_batch.GatherMixedArea(isLeading && m_isRedrawingMixed);
        DrawCamera(*camera, ViewportOf(*camera, surfaceAfter(done)), ColorMatrixOf(*camera));
        m_batch.NoteMappable(false);
        m_batch.GatherMixedArea(false);
        // The leading cameras come before any effect's pass, so they all drew into the first target.
        if (index == m_leadingCameras && m_isRedrawingMixed) RedrawMixed(surfaceAfter(0));
        for (; done < m_effects.size() && m_effects[done].m_camera == camera; ++done) {
            EffectPass pass(m_batch, m_pictures[done % 2], surfaceAfter(done + 1));
            m_effects[done].m_effect->Apply(pass);
            if (!pass.HasOutput()) pass.Output(pass.Source(), nullptr, EffectPass::Sampling::TexelForPixel);
        }
    }
    if (isStretched) m_batch.Cover(a_output, m_pictures[done % 2], nullptr, false);
    // Unused while the drawing goes straight to the window, such as under a filter worked into it.
    if (!isStretched && m_effects.empty()) {
        for (RenderTexture& picture : m_pictures) picture.Release();
    }
    PrepareMappedCopies();
}

void Renderer::RedrawMixed(const Surface& a_target) {
    const std::optional<Surface> mixed = m_batch.TakeMixedArea();
    if (!mixed || mixed->m_framebuffer != a_target.m_framebuffer) return;
    // A picture of those pixels alone, which the cameras draw into as into the target, shifted.
    m_mixedPixels.Resize(mixed->m_area.m_size);
    const Surface picture = m_mixedPixels.AsSurface();
    const Surface shifted{picture.m_framebuffer,
                          {a_target.m_area.m_corner - mixed->m_area.m_corner, a_target.m_area.m_size}};
    m_batch.BeginView(picture, Mat4(1));
    m_batch.SetBound(picture);
    m_batch.Clear(Color::Black());
    m_isInRedraw = true;
    size_t index = 0;
    for (const Camera* camera : Camera::All()) {
        if (!camera->DrawsToScreen()) continue;
        if (index++ == m_leadingCameras) break;
        DrawCamera(*camera, ViewportOf(*camera, shifted));
    }
    m_isInRedraw = false;
    m_batch.SetBound(std::nullopt);
    // Shown texel for pixel over the same pixels, through the matrix.
    m_batch.BeginView(a_target, Mat4(1));
    m_batch.SetColorMatrix(m_leadingMatrix);
    m_batch.BeginDrawable(Mat4(1), {1, 1, 1, 1}, Blend::Normal, nullptr);
    m_mixedPixels.SetShownTexelForPixel(true);
    m_batch.SetTexture(&m_mixedPixels, true);
    const Vec2 size(a_target.m_area.m_size);
    const Vec2 low = Vec2(mixed->m_area.m_corner - a_target.m_area.m_corner) / size * 2.0f - 1.0f;
    m_batch.Quad({low, Vec2(mixed->m_area.m_size) / size * 2.0f}, RenderTexture::kWholeUv);
    m_batch.Flush();
}

void Renderer::PrepareMappedCopies() {
    const std::vector<FileTexture*> pages = m_batch.TakeNoted();
    if (!m_leadingMatrix) {
        m_lastLeadingMatrix.reset();
        return;
    }
    const glm::mat3& matrix = *m_leadingMatrix;
    // Only while the effects are worked into the drawing, not for every step of a fade.
    std::size_t bytesLeft = kMappedBytesPerFrame;
    for (FileTexture* page : pages) {
        if (m_colorMatrices.empty()) break;
        const bool isNeeded = m_batch.NeedsItself(page);
        if (!page->ReadyCopy(matrix)) {
            FileTexture& copy = page->MappedCopy(matrix);
            if (DrawPreparation::IsLimited() && !isNeeded) {
                // Under the cover of a change, a page that only its copy will draw gives up its own texels first,
                // and its art is left out until the copy has come at the frames' share (Batch), so that the two
                // never take memory together.
                page->Release();
            } else if (bytesLeft > 0 && copy.PrepareSome(bytesLeft)) {
                // In play the page is drawn meanwhile from its last copy, or itself, the colour-mapped way, and its
                // copy comes a little a frame.
                page->MappedCopy(matrix);
            }
        }
        if (page->ReadyCopy(matrix) && !isNeeded) page->Release();
    }
    m_lastLeadingMatrix = matrix;
}

Surface Renderer::Picture(size_t a_index) {
    m_pictures[a_index].Resize(Screen::PictureSize());
    return m_pictures[a_index].AsSurface();
}

void Renderer::FindEffects() {
    m_effects.clear();
    for (const Camera* camera : Camera::All()) {
        if (!camera->DrawsToScreen()) continue;
        for (const auto& component : camera->GetNode()->Components()) {
            auto* effect = dynamic_cast<ScreenEffect*>(component.get());
            if (effect && effect->IsEnabled() && !effect->IsIdle()) m_effects.push_back({camera, effect});
        }
    }
}

// A pass of an effect of colour alone maps the colour of each pixel of the picture so far. Blending is linear in the
// colours, so mapping each drawable's colour as it is drawn gives the same picture, and saves a whole-screen pass and
// a change of target. That holds for effects ahead of any that needs the picture itself, and over drawables that do
// not multiply with what lies under them. Nor may they add light: a pass maps the sum after the window has clipped it
// to white, and the drawing would map each part before, which comes out brighter. For the same reason the matrix must
// keep every colour within 0..1. Cameras up to the first with such an effect may mix all the same: the pixels that
// their mixing drawables touch are drawn again as the pass would have them.
//
// The drawing is mapped by the plain way, from copies of the atlas pages with their colours mapped, which only a
// matrix that holds still is worth: while it changes from frame to frame, as in a fade, the effects are drawn as
// passes. Once it holds, the pages are drawn the colour-mapped way until their copies come, and the pictures of the
// passes are given up first. A page that only its copy draws gives up its own texels, and is drawn from the copy
// through the rest of the way under any other matrix, so that a page and its copy seldom take memory at once.
void Renderer::FoldColorEffects() {
    m_colorMatrices.clear();
    m_leadingMatrix.reset();
    m_leadingCameras = 0;
    m_isRedrawingMixed = false;
    if (!m_isFoldingColorEffects || m_effects.empty()) return;
    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::All()) {
        if (camera->DrawsToScreen()) cameras.push_back(camera);
    }
    const auto leading = static_cast<size_t>(std::ranges::find(cameras, m_effects.front().m_camera) - cameras.begin());
    const size_t mixing = FirstCameraThatMixes(leading + 1);
    std::vector<glm::mat3> matrices;
    for (size_t cameraIndex = 0; cameraIndex < cameras.size(); ++cameraIndex) {
        const Camera* camera = cameras[cameraIndex];
        for (size_t at = matrices.size(); at < m_effects.size() && m_effects[at].m_camera == camera; ++at) {
            const std::optional<glm::mat3> matrix = m_effects[at].m_effect->ColorMatrix();
            if (!matrix || !KeepsColorsInRange(*matrix) || cameraIndex >= mixing) break;
            matrices.push_back(*matrix);
        }
        if (matrices.size() < m_effects.size() && m_effects[matrices.size()].m_camera == camera) break;
    }
    if (matrices.empty()) return;
    // Each camera draws under the effects of its own and of the cameras after it, the earliest applied first.
    size_t next = 0;
    for (const Camera* camera : cameras) {
        if (next == matrices.size()) break;
        glm::mat3 product(1);
        for (size_t at = next; at < matrices.size(); ++at) product = matrices[at] * product;
        m_colorMatrices.emplace_back(camera, product);
        if (!m_leadingMatrix) m_leadingMatrix = product;
        while (next < matrices.size() && m_effects[next].m_camera == camera) ++next;
    }
    m_leadingCameras = leading + 1;
    if (!m_lastLeadingMatrix || *m_lastLeadingMatrix != *m_leadingMatrix) {
        m_colorMatrices.clear();
        return;
    }
    m_isRedrawingMixed = FirstCameraThatMixes(0) < m_leadingCameras;
    m_effects.erase(m_effects.begin(), m_effects.begin() + static_cast<std::ptrdiff_t>(matrices.size()));
}

size_t Renderer::FirstCameraThatMixes(size_t a_from) const {
    size_t first = SIZE_MAX;
    for (const DrawList::Item& item : m_list.Items()) {
        if (item.m_drawable->GetBlend() == Blend::Normal) continue;
        size_t index = 0;
        for (const Camera* camera : Camera::All()) {
            if (index >= first) break;
            if (!camera->DrawsToScreen()) continue;
            if (index >= a_from && camera->Shows(*item.m_drawable->GetNode())) first = index;
            ++index;
        }
    }
    return first;
}

std::optional<glm::mat3> Renderer::ColorMatrixOf(const Camera& a_camera) const {
    for (const auto& [camera, matrix] : m_colorMatrices) {
        if (camera == &a_camera) return matrix;
    }
    return std::nullopt;
}

void Renderer::DrawCamera(const Camera& a_camera, const Surface& a_surface, const std::optional<glm::mat3>& a_color) {
    m_batch.BeginView(a_surface, a_camera.WorldToClip());
    m_batch.SetColorMatrix(a_color);
    if (a_camera.Background().a > 0 || !a_camera.DrawsToScreen()) m_batch.Clear(a_camera.Background());
    ProjectClips(a_camera);
    int clip = DrawList::kNone;
    const std::span<const DrawList::Item> items = m_list.Items();
    for (size_t at = 0; at < items.size();) {
        const int cached = items[at].m_cached;
        if (cached == DrawList::kNone) {
            DrawItem(a_camera, items[at++], clip);
            continue;
        }
        m_batch.BeginRecording();
        bool isClipSet = false;
        for (; at < items.size() && items[at].m_cached == cached; ++at)
            isClipSet |= DrawItem(a_camera, items[at], clip);
        if (m_isInRedraw) {
            m_batch.Replay(m_batch.EndRecording());
        } else {
            m_layers.Draw(m_batch, &a_camera, m_list.CachedGroups()[static_cast<size_t>(cached)],
                          m_batch.EndRecording(), a_surface, a_camera.WorldToClip(), a_color);
        }
        // The kept picture is shown in a view of its own, which ends any clip.
        if (isClipSet || clip != DrawList::kNone) clip = kClipUnknown;
    }
    m_batch.Flush();
}

bool Renderer::DrawItem(const Camera& a_camera, const DrawList::Item& a_item, int& a_clip) {
    const Node& node = *a_item.m_drawable->GetNode();
    Color tint = a_item.m_drawable->GetColor() * a_item.m_drawable->Tint();
    tint.a *= a_item.m_alpha;
    if (tint.a <= 0 || !a_camera.Shows(node)) return false;
    const bool isClipSet = a_item.m_clip != a_clip;
    if (isClipSet) {
        a_clip = a_item.m_clip;
        m_batch.SetClip(a_clip == DrawList::kNone ? kWholeView : m_clips[static_cast<size_t>(a_clip)]);
    }
    m_batch.BeginDrawable(node.WorldMatrix(), tint, a_item.m_drawable->GetBlend(), a_item.m_material);
    a_item.m_drawable->Draw(m_batch);
    return isClipSet;
}

void Renderer::ProjectClips(const Camera& a_camera) {
    const Rect view = a_camera.ScreenRect();
    const auto toView = [&](Vec2 a_point) { return (a_point - view.m_min) / view.m_size * 2.0f - 1.0f; };
    m_clips.clear();
    for (const DrawList::Clip& clip : m_list.Clips()) {
        const Rect outer = clip.m_outer == DrawList::kNone ? kWholeView : m_clips[clip.m_outer];
        const Rect bounds = a_camera.ScreenBounds(*clip.m_group->GetNode(), *clip.m_group->Clip());
        m_clips.push_back(Rect::FromCorners(glm::clamp(toView(bounds.m_min), outer.m_min, outer.Max()),
                                            glm::clamp(toView(bounds.Max()), outer.m_min, outer.Max())));
    }
}

}  // namespace engine
