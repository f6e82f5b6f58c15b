/*
 * Moves its node in each late update to the x and z of the followed parent, at a fixed ground
 * height, plus the offset given in Setup.
 */
#include "battle/objects/LQM_ShadowCircle.h"

#include "engine/graphics/Sprite.h"

namespace LQM::Shadow {

void LQM_ShadowCircle::Setup(const Context& a_context) {
    GetNode()->SetLocalScale(a_context.m_size);
    m_context = a_context;
}

Sprite* LQM_ShadowCircle::SpriteRenderer() const {
    return GetNode()->GetBelow<Sprite>();
}

void LQM_ShadowCircle::OnLateUpdate() {
    // Without a parent the node stays put.
    if (!m_context.m_parent) return;
    const Vec3 owner = m_context.m_parent->WorldPosition();
    GetNode()->SetWorldPosition(Vec3(owner.x, kGroundHeight, owner.z) + m_context.m_offsetPosition);
}

}  // namespace LQM::Shadow
