#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

/// Copies an animated value into the fill of the sprite on its node.
class KVO_AnimatedSprite : public Component {
public:
    static void Describe(Fields<KVO_AnimatedSprite>& a_fields);

    void OnEnable() override;
    void OnLateUpdate() override;

private:
    float m_fillAmount = 1;
    Ref<Sprite> m_sprite;
};
