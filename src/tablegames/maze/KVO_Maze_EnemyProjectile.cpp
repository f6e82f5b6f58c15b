/*
 * Flies a shot that is reused rather than created anew. Setup gives it a look, a kind and a speed,
 * and Shoot places, turns and shows it. From then on its own rotation is its only record of the
 * course. On touching something it tells the hero or the wall, and Spend decides by kind whether
 * it vanishes.
 */
#include "tablegames/maze/KVO_Maze_EnemyProjectile.h"

#include "engine/animation/FrameAnimation.h"
#include "engine/graphics/Sprite.h"
#include "engine/physics/Collider3D.h"
#include "tablegames/maze/KVO_Maze_Hero.h"
#include "tablegames/maze/KVO_Maze_Wall.h"

using enum KVO_Define_MazeProjType;

void KVO_Maze_EnemyProjectile::Describe(Fields<KVO_Maze_EnemyProjectile>& a_fields) {
    a_fields.Add("m_uiSprite", &KVO_Maze_EnemyProjectile::m_uiSprite);
    a_fields.Add("m_uiSpriteAnimation", &KVO_Maze_EnemyProjectile::m_uiSpriteAnimation).Required();
    a_fields.Add("m_attack", &KVO_Maze_EnemyProjectile::m_attack);
}

void KVO_Maze_EnemyProjectile::StowUnder(Node* a_parent) {
    GetNode()->SetParent(a_parent);
    GetNode()->SetActive(false);
}

void KVO_Maze_EnemyProjectile::Setup(const std::string& a_spriteNamePrefix, KVO_Define_MazeProjType a_type,
                                     float a_speed) {
    // An empty prefix leaves the present sprites in place.
    if (!a_spriteNamePrefix.empty()) m_uiSpriteAnimation->SetPrefix(a_spriteNamePrefix);
    m_type = a_type;
    m_speed = a_speed;
}

void KVO_Maze_EnemyProjectile::Shoot(Vec3 a_position, float a_angle) {
    GetNode()->SetActive(true);
    GetNode()->SetWorldPosition(a_position);
    GetNode()->SetLocalAngles({0, 0, -a_angle});
}

void KVO_Maze_EnemyProjectile::Spend() {
    if (m_type == NORMAL || m_type == DESTROY) GetNode()->SetActive(false);
}

void KVO_Maze_EnemyProjectile::OnUpdate() {
    const float rotation = glm::radians(GetNode()->LocalAngles().z);
    // Shoot negates its clockwise angle, as z turns anticlockwise. An angle of 90 is stored as
    // -90, and the heading becomes (1, 0), to the right.
    const Vec3 heading(-std::sin(rotation), std::cos(rotation), 0);
    GetNode()->SetWorldPosition(GetNode()->WorldPosition() + heading * m_speed * Clock::Delta());
}

void KVO_Maze_EnemyProjectile::OnOverlapBegin(Collider3D& a_other) {
    const Node* other = a_other.GetNode();
    // The hero calls Spend himself, so a shot passes over him once he has fallen.
    if (auto* hero = other->Get<KVO_Maze_Hero>()) hero->AttackedFromProjectile(*this);
    if (auto* wall = other->Get<KVO_Maze_Wall>()) {
        if (m_type == DESTROY || m_type == THROUGH_DESTROY) wall->Broken();
        Spend();
    }
    Log::Info("{} (Collider3D)", other->Name());
}
