#pragma once

#include "engine/graphics/ArtDrawable.h"

namespace engine {

class Camera;

/// A picture in the world or the UI: stretched, nine-sliced or tiled, whole or partly filled.
class Sprite : public ArtDrawable {
public:
    enum class Mode { Simple, Sliced, Tiled };
    enum class FillFrom { Left, Right, Bottom, Top, Clockwise, CounterClockwise };

    static void Describe(Fields<Sprite>& a_fields);

    void SetMode(Mode a_mode) { m_mode = a_mode; }

    /// The share that is shown, 0..1.
    float Fill() const { return m_fill; }
    void SetFill(float a_fill) { m_fill = a_fill; }
    void SetFillFrom(FillFrom a_side) { m_fillFrom = a_side; }

    /// With Tiles(), the rectangle of the endless pattern that a tiled sprite shows, in tiles.
    Vec2 Scroll() const { return m_scroll; }
    void SetScroll(Vec2 a_scroll) { m_scroll = a_scroll; }
    Vec2 Tiles() const;
    void SetTiles(Vec2 a_tiles) { m_tiles = a_tiles; }

    /// Shows what a camera draws into its texture, in place of the art.
    void SetCamera(Camera* a_camera);

    void Draw(Batch& a_batch) override;

private:
    Rect FilledShare() const;
    void DrawArt(Batch& a_batch, const Rect& a_share) const;
    void DrawSliced(Batch& a_batch) const;
    void DrawTiled(Batch& a_batch) const;
    void DrawBands(Batch& a_batch) const;
    void DrawSector(Batch& a_batch) const;
    void DrawPatch(Batch& a_batch, const Rect& a_share, const Rect& a_artShare, const UvRect& a_uv) const;

    Mode m_mode = Mode::Sliced;
    float m_borderScale = 1;
    float m_fill = 1;
    FillFrom m_fillFrom = FillFrom::Left;
    Vec2 m_tiles{0, 0};
    Vec2 m_scroll{0, 0};
    Ref<Camera> m_camera;
};

}  // namespace engine
