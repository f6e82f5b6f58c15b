#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/graphics/Blend.h"
#include "engine/graphics/Visual.h"

namespace engine {

class Batch;
class Material;

/// Base of everything that is drawn.
class Drawable : public Visual {
public:
    static void Describe(Fields<Drawable>& a_fields);

    Color GetColor() const { return m_color; }
    void SetColor(Color a_color) { m_color = a_color; }
    void SetAlpha(float a_alpha) { m_color.a = a_alpha; }
    /// Multiplied into the colour: a button shades its picture with it, and leaves the colour to the game.
    Color Tint() const { return m_tint; }
    void SetTint(Color a_tint) { m_tint = a_tint; }

    int Order() const { return m_order; }
    void SetOrder(int a_order) { m_order = a_order; }

    Blend GetBlend() const { return m_blend; }
    void SetBlend(Blend a_blend) { m_blend = a_blend; }

    /// The material it names, or else the nearest one at or above its node; null when there is none.
    Material* FindMaterial() const;
    Material* NamedMaterial() const;
    void SetMaterial(Material* a_material);

    /// The area it takes up, in its node's coordinates. Empty for things with no fixed extent.
    virtual Rect LocalRect() const { return {}; }

    /// Hands its shapes, in its node's coordinates, to the batch. Called once for each camera that shows it.
    virtual void Draw(Batch& a_batch) = 0;

protected:
    Drawable() : Visual(Role::Drawable) {}

private:
    Color m_color{1, 1, 1, 1};
    Color m_tint;
    int m_order = 0;
    Blend m_blend = Blend::Normal;
    Ref<Material> m_material;
};

}  // namespace engine
