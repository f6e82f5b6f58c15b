#pragma once

#include "engine/graphics/Image.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/Texture.h"

namespace engine {

/// A texture that can be drawn into. It starts out transparent.
class RenderTexture final : public Texture {
public:
    /// GL keeps the rows of a drawn picture from the bottom up.
    static constexpr UvRect kWholeUv{0, 1, 1, 0};

    explicit RenderTexture(Vec2i a_size = {1, 1});
    ~RenderTexture() override;

    /// A new size discards the picture; the same size changes nothing.
    void Resize(Vec2i a_size);
    /// Keeps the picture blue first, as the window keeps its own, from its next upload on, where the GL can draw into
    /// such a picture. The software GL draws into it faster, but the one of Mesa 22.3 paints kept pictures from it
    /// wrongly, shown texel for pixel, so only the pictures that the effects' passes read are kept this way.
    void KeepBlueFirst() { m_isBlueFirst = true; }
    /// For a picture shown texel for pixel: it is sampled at the nearest texel, the same colour that filtering gives
    /// there, at much less cost to the software GL. A picture that is shown both ways is set before each showing.
    void SetShownTexelForPixel(bool a_isShown);
    void Release() override;

    /// Needs a GL context, so it is for use while drawing.
    Surface AsSurface();

    /// The picture last drawn; black and transparent when there has been none.
    Image Read();

private:
    void Upload(bool a_isNew) override;
    /// On the bound texture.
    void ApplySampling() const;
    /// Whether the GL takes textures blue first.
    static bool CanDrawBlueFirst();

    unsigned m_framebuffer = 0;
    bool m_isShownTexelForPixel = false;
    bool m_isBlueFirst = false;
};

}  // namespace engine
