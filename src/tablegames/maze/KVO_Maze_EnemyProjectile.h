#pragma once

#include <string>

#include "engine/physics/OverlapListener.h"
#include "tablegames/maze/MazeRows.h"

namespace engine {
class FrameAnimation;
class Sprite;
}  // namespace engine

/// A trap's arrow or a monster's shot. It flies straight on until a hit hides it or the next shot brings it back.
class KVO_Maze_EnemyProjectile : public Component, public OverlapListener3D {
public:
    static void Describe(Fields<KVO_Maze_EnemyProjectile>& a_fields);

    /// Hides it, and takes it off its owner so that it flies on its own.
    void StowUnder(Node* a_parent);
    /// The speed is in world units a second.
    void Setup(const std::string& a_spriteNamePrefix, KVO_Define_MazeProjType a_type, float a_speed);
    /// The angle is clockwise from straight up.
    void Shoot(Vec3 a_position, float a_angle);
    /// Hides it, unless it is of a kind that passes through what it hits.
    void Spend();
    KVO_Define_MazeProjType Type() const { return m_type; }
    int Attack() const { return m_attack; }

    void OnUpdate() override;
    void OnOverlapBegin(Collider3D& a_other) override;

private:
    Ref<Sprite> m_uiSprite;
    Ref<FrameAnimation> m_uiSpriteAnimation;
    KVO_Define_MazeProjType m_type = KVO_Define_MazeProjType::NONE;
    int m_attack = 1;
    float m_speed = 0;
};
