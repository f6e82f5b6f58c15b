#pragma once

#include "engine/core/Node.h"

namespace engine {
class Drawable;
}

/// Scrolls a drawable's material, and so every tiled sprite that shares it.
class KVO_MaterialOffsetScroll : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_MaterialOffsetScroll>& a_fields);

    void OnUpdate() override;

private:
    engine::Ref<engine::Drawable> m_renderer;
    engine::Vec2 m_offsetSpeed{};
    engine::Vec2 m_offset{};
};
