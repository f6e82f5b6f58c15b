#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/graphics/Batch.h"
#include "engine/graphics/RenderTexture.h"

namespace engine {

/// Keeps the pictures of subtrees that hold still from frame to frame. Each is painted into a texture of its view's
/// size and shown as one quad, and painted again only when its draw calls differ from those it was painted from, or
/// when the texture was freed: what the scene says of itself is never trusted.
class LayerCache {
public:
    /// Each takes a texture of the window's size; any further subtree is drawn as it is.
    static constexpr size_t kMostLayers = 2;

    /// Draws the recorded calls of one subtree, as one camera sees it, into the batch's view, through its kept picture
    /// where it can. The batch returns to the view and colour matrix given.
    void Draw(Batch& a_batch, const void* a_camera, const void* a_subtree, Batch::Recording a_recording,
              const Surface& a_view, const Mat4& a_worldToClip, const std::optional<glm::mat3>& a_colorMatrix);
    /// Frees the pictures that were not drawn since the last call, such as those of a scene that has gone.
    void EndFrame();
    /// Has the next drawing of each picture paint it again, as if its calls had changed.
    void Forget();

    size_t Count() const { return m_layers.size(); }

private:
    struct Layer {
        const void* m_camera = nullptr;
        const void* m_subtree = nullptr;
        Batch::Recording m_recording;
        RenderTexture m_texture;
        Rect m_bounds;
        bool m_isOpaque = false;
        bool m_isPainted = false;
        bool m_isDrawn = false;
    };

    Layer* Find(const void* a_camera, const void* a_subtree);
    static void Paint(Batch& a_batch, Layer& a_layer, Batch::Recording a_recording, Vec2i a_size);

    std::vector<std::unique_ptr<Layer>> m_layers;
};

}  // namespace engine
