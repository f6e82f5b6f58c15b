#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

/// An endless strip of scenery. It stays before the course camera and scrolls its tiled sprite to match, so the
/// picture seems to stand still in the world, and its depth gives the parallax.
class SceneryBand : public Component {
public:
    static void Describe(Fields<SceneryBand>& a_fields);

    void OnLateUpdate() override;

private:
    Ref<Sprite> m_sprite;
    float m_drift = 0;  ///< Tiles a second, to the left.
};
