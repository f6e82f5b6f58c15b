#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/graphics/Batch.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/LayerCache.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/ShaderWarming.h"

namespace engine {

class Camera;
class ScreenEffect;

/// Draws the scene: every camera in order of depth, each followed by its effects. One for each run (RunLocal).
class Renderer {
public:
    Renderer();

    /// Needs a GL context. Draws into the window, or into a framebuffer of the window's size.
    void DrawFrame(unsigned a_framebuffer = 0);

    /// Waits until the frame is really drawn, for timing it.
    void Finish();

    /// The next frame drawn into the window is read back as well.
    void KeepNextFrame() { m_isKeepingNextFrame = true; }
    /// After drawing into the window, and before showing it: reads it back if that was asked. The window must be as
    /// large as Screen::WindowSize.
    void KeepWindowFrame();
    /// The frame kept during this one, if there is one; a frame kept earlier is dropped. Ends the request.
    std::optional<Image> TakeKeptFrame();

    /// Effects of colour alone are worked into the drawing where they can be; this draws each as a pass instead, to
    /// compare the two.
    void SetFoldsColorEffects(bool a_isFolding) { m_isFoldingColorEffects = a_isFolding; }

    /// The next frame paints every cached group again, as if it had changed; for measuring what that costs.
    void RepaintCachedGroups() { m_layers.Forget(); }

    /// Of the last frame drawn.
    const DrawStatistics& Statistics() const { return m_batch.Statistics(); }

    /// Whether frames are being drawn and some of the ways the game draws have not yet been drawn once, so that the
    /// software GL may still compile a shader in one of the coming frames.
    bool IsWarmingShaders() const { return m_drawnFrames > 0 && !m_shaderWarming.IsDone(); }
    /// Frames drawn since the launch, black ones included.
    std::int64_t DrawnFrames() const { return m_drawnFrames; }

private:
    struct CameraEffect {
        const Camera* m_camera;
        ScreenEffect* m_effect;
    };

    /// A frame that draws nothing (DrawPreparation::WithholdThisFrame): the whole window black.
    void DrawBlack(unsigned a_framebuffer);
    void DrawTextureCameras();
    void DrawScreenCameras(const Surface& a_output);
    void FindEffects();
    void FoldColorEffects();
    /// The first screen camera from this one on that shows a drawable that multiplies with or adds to what lies under
    /// it; SIZE_MAX when none does.
    size_t FirstCameraThatMixes(size_t a_from) const;
    /// Draws the leading cameras again, unmapped, into a picture of only the pixels that their mixing drawables may
    /// have touched, and shows those pixels through the leading matrix, as the effects' passes would.
    void RedrawMixed(const Surface& a_target);
    /// Brings on the copies that the leading matrix maps, of the pages that the leading cameras drew.
    void PrepareMappedCopies();
    void DrawCamera(const Camera& a_camera, const Surface& a_surface, const std::optional<glm::mat3>& a_color = {});
    /// Returns whether it set the batch's clip.
    bool DrawItem(const Camera& a_camera, const DrawList::Item& a_item, int& a_clip);
    std::optional<glm::mat3> ColorMatrixOf(const Camera& a_camera) const;
    void ProjectClips(const Camera& a_camera);
    Surface Picture(size_t a_index);

    Batch m_batch;
    DrawList m_list;
    std::vector<Rect> m_clips;
    std::vector<CameraEffect> m_effects;
    /// The screen cameras that draw under a colour matrix, from the effects of colour alone that they lie under.
    std::vector<std::pair<const Camera*, glm::mat3>> m_colorMatrices;
    /// The matrix of all the effects of colour alone that can be worked into the drawing this frame, and the screen
    /// cameras up to the first with one of them, which would draw under it: the leading cameras.
    std::optional<glm::mat3> m_leadingMatrix;
    size_t m_leadingCameras = 0;
    /// The leading cameras draw under their matrix and mix, so that the pixels they mix are drawn again.
    bool m_isRedrawingMixed = false;
    /// While those are drawn again: cached groups are drawn as they come, not kept.
    bool m_isInRedraw = false;
    /// The leading matrix of the last frame.
    std::optional<glm::mat3> m_lastLeadingMatrix;
    /// The picture so far and the one an effect draws; unused while drawing can go straight to the window.
    std::array<RenderTexture, 2> m_pictures;
    /// The pixels that mixing drawables touched, drawn again without a colour matrix.
    RenderTexture m_mixedPixels;
    LayerCache m_layers;
    std::optional<Color> m_letterboxColor;
    ShaderWarming m_shaderWarming;
    std::int64_t m_drawnFrames = 0;
    bool m_isFoldingColorEffects = true;
    bool m_isKeepingNextFrame = false;
    std::optional<Image> m_keptFrame;
    std::int64_t m_keptFrameNumber = -1;
};

}  // namespace engine
