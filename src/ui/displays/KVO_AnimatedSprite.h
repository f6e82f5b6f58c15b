#pragma once

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}  // namespace engine

/// Copies an animated value into the fill of the sprite on its node.
class KVO_AnimatedSprite : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_AnimatedSprite>& a_fields);

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    float m_fillAmount = 1;
    engine::Ref<engine::Sprite> m_sprite;
};
