/*
 * Gives a piece of ground its reactions to the runner and to balls. Activate plays the optional
 * effects and changes the face of the runner it is given, while OnContactBegin handles balls by
 * itself and sets their vertical speed. The two change-state fields also decide which sides of the
 * ground reflect a ball.
 */
#include "runner/objects/RZT_GroundAttribute.h"

#include "engine/animation/Animator.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "runner/balls/RZT_Projectile.h"
#include "runner/objects/Course.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/Shortcuts.h"

namespace {

// For a normal of length 1 this allows about 37 degrees from the vertical.
constexpr float kLeastUprightness = 0.8f;

}  // namespace

void RZT_GroundAttribute::Describe(Fields<RZT_GroundAttribute>& a_fields) {
    a_fields.Add("m_landedChangeState", &RZT_GroundAttribute::m_landedChangeState);
    a_fields.Add("m_ceilingChangeState", &RZT_GroundAttribute::m_ceilingChangeState);
    a_fields.Add("m_animator", &RZT_GroundAttribute::m_animator);
    a_fields.Add("m_se", &RZT_GroundAttribute::m_se).Names("cue");
    a_fields.Add("m_particle", &RZT_GroundAttribute::m_particle).Names("effect");
    a_fields.Add("m_sePitchMin", &RZT_GroundAttribute::m_sePitchMin);
    a_fields.Add("m_sePitchMax", &RZT_GroundAttribute::m_sePitchMax);
    a_fields.Add("m_additiveVelocityY", &RZT_GroundAttribute::m_additiveVelocityY);
    a_fields.Add("m_isReflectProjectile", &RZT_GroundAttribute::m_isReflectProjectile);
    a_fields.Add("m_ReflectVelocityY", &RZT_GroundAttribute::m_ReflectVelocityY);
    a_fields.Add("m_facial", &RZT_GroundAttribute::m_facial);
    a_fields.Add("m_facialTime", &RZT_GroundAttribute::m_facialTime);
}

// The animator, cue and particle may each be left out, but a runner is required, because the face
// changes in every case.
void RZT_GroundAttribute::Activate(RZT_PlayerChara* a_chara) {
    if (m_animator) m_animator->SetTrigger("Active");
    // The pitch is drawn anew each time, so repeated landings vary.
    if (!m_se.empty()) ui::PlayCue(m_se, Random::Range(m_sePitchMin, m_sePitchMax));
    if (!m_particle.empty()) KVO_System::Particle()->Play(m_particle, a_chara->GetNode()->WorldPosition());
    a_chara->ChangeFacial(m_facial, m_facialTime);
}

void RZT_GroundAttribute::OnContactBegin(const Contact2D& a_contact) {
    auto* ball = course::OwnerOf<RZT_Projectile>(a_contact.m_other);
    if (!m_isReflectProjectile || !ball) return;
    for (const ContactPoint& point : a_contact.m_points) {
        // Each side reflects only if its own state is set. A normal y of 0.9 needs
        // m_ceilingChangeState, -0.9 needs m_landedChangeState, and 0.5 is too slanted for either.
        const bool isFromBelow = m_ceilingChangeState != RunnerState::None && point.m_normal.y >= kLeastUprightness;
        const bool isFromAbove = m_landedChangeState != RunnerState::None && point.m_normal.y <= -kLeastUprightness;
        if (!isFromBelow && !isFromAbove) continue;
        // The vertical speed is replaced, not added to, so several matching points give the same
        // speed as one.
        ball->SetVelocityY(m_ReflectVelocityY);
        if (m_animator) m_animator->SetTrigger("Active");
    }
}
