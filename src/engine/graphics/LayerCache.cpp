#include "engine/graphics/LayerCache.h"

#include <algorithm>

#include "engine/graphics/DrawPreparation.h"
#include "engine/graphics/Image.h"

namespace engine {

void LayerCache::Draw(Batch& a_batch, const void* a_camera, const void* a_subtree, Batch::Recording a_recording,
                      const Surface& a_view, const Mat4& a_worldToClip, const std::optional<glm::mat3>& a_colorMatrix) {
    if (a_recording.IsEmpty()) return;
    Layer* layer = Find(a_camera, a_subtree);
    // Multiplying art, or art that changes under unchanged calls, is drawn as it comes; so is art whose picture would
    // cost more to show than the art costs to draw. The picture is read at its nearest texel, which costs the software
    // GL about two thirds of reading filtered art: so art drawn larger than its texels, alone, is worth keeping.
    constexpr float kFilteredCost = 1.5f;
    const Vec2i size = a_view.m_area.m_size;
    const float drawnCost = a_recording.Layers() + (kFilteredCost - 1) * a_recording.FilteredLayers();
    const bool isWorthKeeping = a_recording.IsKeepable() && a_batch.LayersIn(a_recording.Bounds(size)) < drawnCost;
    if (!isWorthKeeping || (!layer && m_layers.size() >= kMostLayers)) {
        if (layer) std::erase_if(m_layers, [&](const auto& a_kept) { return a_kept.get() == layer; });
        a_batch.Replay(a_recording);
        return;
    }
    // Making a picture's storage costs about what uploading as many texels does, so under the black of a scene change
    // it takes a share of the frame's preparation as an upload would (DrawPreparation); beyond that share the art is
    // drawn as it comes, and a later frame keeps it.
    const bool isNew = !layer || !layer->m_texture.IsUploaded() || layer->m_texture.Size() != size;
    if (isNew && !DrawPreparation::TakeBytes(static_cast<std::size_t>(size.x) * size.y * Image::kChannels)) {
        a_batch.Replay(a_recording);
        return;
    }
    if (!layer) {
        layer = m_layers.emplace_back(std::make_unique<Layer>()).get();
        // It is painted at the view's size and shown over the same pixels.
        layer->m_texture.SetShownTexelForPixel(true);
        layer->m_camera = a_camera;
        layer->m_subtree = a_subtree;
    }
    layer->m_isDrawn = true;
    const bool isCurrent = layer->m_isPainted && layer->m_texture.IsUploaded() && layer->m_texture.Size() == size &&
                           layer->m_recording == a_recording;
    if (!isCurrent) Paint(a_batch, *layer, std::move(a_recording), size);

    const Rect& bounds = layer->m_bounds;
    const auto uvOf = [](float a_view) { return (a_view + 1) / 2; };
    const UvRect uv{uvOf(bounds.m_min.x), uvOf(bounds.Max().y), uvOf(bounds.Max().x), uvOf(bounds.m_min.y)};
    a_batch.BeginView(a_view, Mat4(1));
    a_batch.BeginDrawable(Mat4(1), {1, 1, 1, 1}, Blend::Normal, nullptr);
    a_batch.SetTexture(&layer->m_texture, layer->m_isOpaque);
    a_batch.Quad(bounds, uv);
    a_batch.BeginView(a_view, a_worldToClip);
    a_batch.SetColorMatrix(a_colorMatrix);
}

void LayerCache::Paint(Batch& a_batch, Layer& a_layer, Batch::Recording a_recording, Vec2i a_size) {
    a_layer.m_texture.Resize(a_size);
    a_batch.BeginView(a_layer.m_texture.AsSurface(), Mat4(1));
    a_batch.Clear({0, 0, 0, 0});
    a_batch.Replay(a_recording);
    a_layer.m_bounds = a_recording.Bounds(a_size);
    // Where an opaque quad lies under all of it, the picture replaces what is below, as its first call did.
    a_layer.m_isOpaque = a_recording.Hides(a_layer.m_bounds, a_size);
    a_layer.m_recording = std::move(a_recording);
    a_layer.m_isPainted = true;
    ++a_batch.Statistics().m_layersRepainted;
}

void LayerCache::EndFrame() {
    std::erase_if(m_layers, [](const auto& a_layer) { return !a_layer->m_isDrawn; });
    for (const auto& layer : m_layers) layer->m_isDrawn = false;
}

void LayerCache::Forget() {
    for (const auto& layer : m_layers) layer->m_isPainted = false;
}

LayerCache::Layer* LayerCache::Find(const void* a_camera, const void* a_subtree) {
    for (const auto& layer : m_layers) {
        if (layer->m_camera == a_camera && layer->m_subtree == a_subtree) return layer.get();
    }
    return nullptr;
}

}  // namespace engine
