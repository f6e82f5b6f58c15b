#pragma once

#include <queue>
#include <string>

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

/// The shock wave of the runner's answer, which blows other balls and loose hazards away.
class RZT_Reflect : public Component, public OverlapListener2D {
public:
    static void Describe(Fields<RZT_Reflect>& a_fields);

    void Play();
    /// Begins a new generation. The ball that carries its number is left alone.
    int UpdateAttackHandle() { return ++m_attackHandle; }
    void PlayHitSE() const;

    void OnUpdate() override;
    void OnOverlapBegin(Collider2D& a_other) override;

private:
    bool BlowAway(const Collider2D& a_other, Vec2 a_velocity) const;
    void SoundNextHit();

    Ref<ParticleEmitter> m_particle;
    Ref<Collider2D> m_collider;
    float m_force = 50;
    float m_hitStartTime = 0;
    float m_hitEndTime = 0;
    std::string m_hitSE;
    float m_hitSEPitchMin = 1;
    float m_hitSEPitchMax = 1;

    int m_attackHandle = 0;
    float m_lastTime = 0;
    float m_hitStart = 0;
    float m_hitEnd = 0;
    std::queue<Vec3> m_hitQueue;
    float m_hitEffectCoolTime = 0;
};
