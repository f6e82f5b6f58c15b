#pragma once

#include <optional>

#include "engine/graphics/Drawable.h"
#include "engine/graphics/SpriteArt.h"

namespace engine {

/// Base of the drawables that show one picture over a rectangle.
class ArtDrawable : public Drawable {
public:
    static void Describe(Fields<ArtDrawable>& a_fields);

    const SpriteArt& Art() const { return m_art; }
    void SetArt(SpriteArt a_art) { m_art = std::move(a_art); }
    /// An empty name shows nothing; an unknown one does too, and logs an error.
    void SetArt(std::string_view a_name);

    /// The size it is drawn at, in units.
    Vec2 Size() const;
    /// A side of 0 follows the art's proportions; both, its size.
    void SetSize(Vec2 a_size) { m_size = a_size; }
    Vec2 Pivot() const;
    void SetPivot(Vec2 a_pivot) { m_pivot = a_pivot; }

    bool FlipX() const { return m_flipX; }
    void SetFlipX(bool a_isFlipped) { m_flipX = a_isFlipped; }
    bool FlipY() const { return m_flipY; }
    void SetFlipY(bool a_isFlipped) { m_flipY = a_isFlipped; }

    Rect LocalRect() const override;

    /// The textures of the art drawn below a node and by it, shown now or not, each once.
    static std::vector<Texture*> TexturesBelow(const Node& a_root);

protected:
    /// Maps 0..1 across the picture, from its bottom left, to the node's coordinates.
    struct Placement {
        Vec2 m_origin;
        Vec2 m_span;

        Vec2 At(Vec2 a_share) const { return m_origin + a_share * m_span; }
        bool operator==(const Placement&) const = default;
    };

    Placement Place() const;

private:
    SpriteArt m_art;
    Vec2 m_size{0, 0};
    std::optional<Vec2> m_pivot;
    bool m_flipX = false;
    bool m_flipY = false;
};

}  // namespace engine
