#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}

namespace LQM::Shadow {

/// A blob shadow that lies on the ground under an object, whatever its height.
class LQM_ShadowCircle : public Component {
public:
    static constexpr float kGroundHeight = -2.35f;

    struct Context {
        Vec3 m_size{1};
        Vec3 m_offsetPosition{0};
        Ref<Node> m_parent;
    };

    void Setup(const Context& a_context);
    Sprite* SpriteRenderer() const;

    void OnLateUpdate() override;

private:
    Context m_context;
};

}  // namespace LQM::Shadow
