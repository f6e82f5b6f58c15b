/*
 * Takes a ball from sleep through launch and hit to removal. Entering the activation zone launches
 * it, and leaving that zone with a power turns it into stars. Overlaps outside the zones and solid
 * contacts both end in Touch, which may schedule the disabling that OnStep later carries out.
 * Power changes go through SetPoerType, which also swaps the attached glow.
 */
#include "runner/balls/RZT_Projectile.h"

#include "engine/graphics/Sprite.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "framework/particles/KVO_Particle.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/objects/Course.h"
#include "runner/player/RZT_PlayerChara.h"

namespace {

using PowerType = RZT_Projectile::PowerType;

// In radians per second, which makes about 5.7 blinks a second.
constexpr float kBlinkSpeed = 36;
constexpr float kDarkestBlink = 0.77f;

/// Null for a power that does not glow.
const char* EffectOf(PowerType a_power) {
    switch (a_power) {
        case PowerType::Special: return "FX_ballPower4";
        case PowerType::Attack: return "FX_ballPower3";
        case PowerType::Toss: return "FX_ballPower1";
        default: return nullptr;
    }
}

}  // namespace

void RZT_Projectile::Describe(Fields<RZT_Projectile>& a_fields) {
    a_fields.Add("m_damageType", &RZT_Projectile::m_damageType);
    a_fields.Add("m_velocity", &RZT_Projectile::m_velocity);
    a_fields.Method("SetValue", &RZT_Projectile::SetValue);
    a_fields.Method("SetValue2", &RZT_Projectile::SetValue2);
}

void RZT_Projectile::OnCreate() {
    m_renderer = GetNode()->GetBelow<Sprite>();
    m_rigid = GetNode()->Get<Body2D>();
    m_collider = GetNode()->Get<Collider2D>();
    m_childCollider = GetNode()->GetBelow<Collider2D>();
}

void RZT_Projectile::OnStart() {
    m_rigid->Sleep();
}

void RZT_Projectile::OnOverlapBegin(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) {
        m_rigid->SetVelocity(m_velocity);
    } else if (course::IsDisablingZone(a_other)) {
        m_rigid->Sleep();
        GetNode()->SetActive(false);
    } else {
        Touch(a_other);
    }
}

void RZT_Projectile::OnContactBegin(const Contact2D& a_contact) {
    Touch(a_contact.m_other);
}

void RZT_Projectile::Touch(const Collider2D& a_other) {
    auto* chara = course::OwnerOf<RZT_PlayerChara>(a_other);
    if (!chara) return;
    // A slip leaves before the code that spends the ball, so it neither blinks nor gets disabled
    // for it.
    if (m_damageType == DamageType::Slip) return chara->Slip(chara->BodyTransform());

    const Vec3 place = GetNode()->WorldPosition();
    // The runner's answer decides whether the ball is spent. On false it stays as it was and can
    // hit again.
    const bool isSpent =
        m_damageType == DamageType::Large ? chara->DamageLarge(this, place) : chara->DamageSmall(this, place);
    if (!isSpent) return;
    m_isDisableBlink = true;
    // A hit at scene time 10 disables the ball at 10.5. Another spending hit before then moves the
    // time back.
    m_pendingDisableTime = Clock::SceneTime() + DisableTime;
}

void RZT_Projectile::OnOverlapEnd(Collider2D& a_other) {
    // A ball without a power stays active when it leaves; the disabling zone is what switches it
    // off.
    if (!course::IsActivationZone(a_other) || m_powerType == PowerType::Normal) return;
    const bool isStruck = m_powerType == PowerType::Attack || m_powerType == PowerType::Special;
    RZT_VelkorSystem::ActivateFreeStar(GetNode()->WorldPosition(), isStruck ? 2 : 1);
    GetNode()->SetActive(false);
}

void RZT_Projectile::OnStep() {
    // Zero means that nothing is pending, so the time is cleared to run Disable once per hit.
    if (m_pendingDisableTime != 0 && m_pendingDisableTime <= Clock::SceneTime()) {
        Disable();
        m_pendingDisableTime = 0;
    }
    // Both flags are needed: a ball blown away by a shock wave is disabled but does not blink
    // unless it also hit the runner.
    if (!m_isDisable || !m_isDisableBlink) return;
    // The sine is mapped from -1..1 to 0..1, so a sine of 0 gives a grey of 0.885.
    const float grey = Lerp(kDarkestBlink, 1.0f, (std::sin(Clock::SceneTime() * kBlinkSpeed) + 1) / 2);
    m_renderer->SetColor({grey, grey, grey, 1});
}

void RZT_Projectile::SetPoerType(PowerType a_powerType) {
    const bool beatsToss = a_powerType == PowerType::Blown || a_powerType == PowerType::Attack;
    // Normal to Special is accepted, for example, but Toss to Special is refused.
    const bool canChange = m_powerType == PowerType::Normal || (m_powerType == PowerType::Toss && beatsToss);
    if (!canChange) return;
    m_powerType = a_powerType;
    // Has to come before the new effect overwrites m_particle, the handle needed to stop the old
    // one. It also ends the glow of a Toss that becomes Blown.
    StopPowerEffect();
    if (const char* effect = EffectOf(m_powerType))
        m_particle = KVO_System::Particle()->PlayAttachNode(effect, GetNode());
}

void RZT_Projectile::StopPowerEffect() {
    if (m_particle) m_particle->Stop(false);
    m_particle = nullptr;
}

Body2D* RZT_Projectile::Rigidbody2D() const {
    return m_rigid;
}

void RZT_Projectile::Disable() {
    // The velocity is left alone, so the ball flies on.
    m_collider->SetTrigger(true);
    m_isDisable = true;
}

void RZT_Projectile::PopUp(Vec2 a_velocity) {
    m_rigid->SetVelocity(a_velocity);
}

void RZT_Projectile::SetVelocityY(float a_velY) {
    m_rigid->SetVelocity({m_rigid->Velocity().x, a_velY});
}
