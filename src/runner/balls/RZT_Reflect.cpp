/*
 * Sends out a shock wave that can hit only during a short window after Play. Play fixes the window
 * in scene time, and OnUpdate switches the collider by it. An overlap that blows something away
 * queues a sound, which OnUpdate plays with pauses between them.
 */
#include "runner/balls/RZT_Reflect.h"

#include "engine/graphics/ParticleEmitter.h"
#include "engine/physics/Collider2D.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "runner/balls/RZT_Projectile.h"
#include "runner/objects/Course.h"
#include "runner/objects/RZT_Environment.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kSecondsBetweenHitSounds = 0.05f;

}  // namespace

void RZT_Reflect::Describe(Fields<RZT_Reflect>& a_fields) {
    a_fields.Add("m_particle", &RZT_Reflect::m_particle);
    a_fields.Add("m_collider", &RZT_Reflect::m_collider).Required();
    a_fields.Add("m_force", &RZT_Reflect::m_force);
    a_fields.Add("m_hitStartTime", &RZT_Reflect::m_hitStartTime);
    a_fields.Add("m_hitEndTime", &RZT_Reflect::m_hitEndTime);
    a_fields.Add("m_hitSE", &RZT_Reflect::m_hitSE).Names("cue");
    a_fields.Add("m_hitSEPitchMin", &RZT_Reflect::m_hitSEPitchMin);
    a_fields.Add("m_hitSEPitchMax", &RZT_Reflect::m_hitSEPitchMax);
}

void RZT_Reflect::Play() {
    GetNode()->SetActive(true);
    m_collider->SetEnabled(false);
    // Played at time 5 with 0.1 and 0.3, the wave hits from 5.1 until just before 5.3.
    m_hitStart = Clock::SceneTime() + m_hitStartTime;
    m_hitEnd = Clock::SceneTime() + m_hitEndTime;
    if (m_particle) m_particle->Restart();
}

void RZT_Reflect::OnUpdate() {
    const float now = Clock::SceneTime();
    // If the scene clock has jumped back, the old window no longer applies. Equal ends make it
    // empty, which keeps the collider off.
    if (now < m_lastTime) m_hitStart = m_hitEnd = 0;
    m_lastTime = now;
    m_collider->SetEnabled(m_hitStart <= now && now < m_hitEnd);
    if (m_particle && !m_particle->IsPlaying()) GetNode()->SetActive(false);
    SoundNextHit();
}

void RZT_Reflect::SoundNextHit() {
    if (m_hitQueue.empty()) return;
    // The pause runs down only while a hit is waiting.
    if (m_hitEffectCoolTime > 0) {
        m_hitEffectCoolTime -= Clock::Delta();
        return;
    }
    PlayHitSE();
    m_hitQueue.pop();
    m_hitEffectCoolTime = kSecondsBetweenHitSounds;
}

void RZT_Reflect::PlayHitSE() const {
    ui::PlayCue(m_hitSE, Random::Range(m_hitSEPitchMin, m_hitSEPitchMax));
}

void RZT_Reflect::OnOverlapBegin(Collider2D& a_other) {
    const Vec3 place = a_other.GetNode()->WorldPosition();
    // The push points away from the wave's centre: something directly to the right gets (50, 0) at
    // a force of 50.
    if (!BlowAway(a_other, Vec2(Normalized(place - GetNode()->WorldPosition())) * m_force)) return;
    m_hitQueue.push(place);
    KVO_System::Particle()->Play("FX_hitSS", place);
    // A fresh hit cancels the pause, so the next update plays a sound at once.
    m_hitEffectCoolTime = 0;
}

bool RZT_Reflect::BlowAway(const Collider2D& a_other, Vec2 a_velocity) const {
    auto* ball = course::OwnerOf<RZT_Projectile>(a_other);
    // Balls start at -1 and generations count up from 0, so a ball that was never marked does not
    // match.
    if (ball && ball->GetAttackHandle() != m_attackHandle) {
        ball->SetPoerType(RZT_Projectile::PowerType::Blown);
        ball->Disable();
        ball->PopUp(a_velocity);
        return true;
    }
    auto* hazard = course::OwnerOf<RZT_Environment>(a_other);
    return hazard && hazard->Reflect(a_velocity);
}
