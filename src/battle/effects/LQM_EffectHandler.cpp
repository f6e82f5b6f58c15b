/*
 * Hooks into a particle's play callback and sets off the extras that its data asks for, at the
 * node's position at that moment. Each extra has its own switch, an empty name or a flag, so they
 * work independently of each other.
 */
#include "battle/effects/LQM_EffectHandler.h"

#include "battle/effects/CameraRadialBlur.h"
#include "battle/system/OmbristSystem.h"
#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"

namespace LQM {

void LQM_EffectHandler::Describe(Fields<LQM_EffectHandler>& a_fields) {
    // OnCreate uses m_particle without a null check, so it has to be filled in.
    a_fields.Add("m_particle", &LQM_EffectHandler::m_particle).Required();
    a_fields.Add("m_seName", &LQM_EffectHandler::m_seName).Names("cue");
    a_fields.Add("m_particleName", &LQM_EffectHandler::m_particleName).Names("effect");
    a_fields.Add("m_isEnableShake", &LQM_EffectHandler::m_isEnableShake);
    a_fields.Add("m_shakeForce", &LQM_EffectHandler::m_shakeForce);
    a_fields.Add("m_shakeTime", &LQM_EffectHandler::m_shakeTime);
    a_fields.Add("m_isEnableRadialBlur", &LQM_EffectHandler::m_isEnableRadialBlur);
    a_fields.Add("m_radialBlurForce", &LQM_EffectHandler::m_radialBlurForce);
    a_fields.Add("m_radialBlurTime", &LQM_EffectHandler::m_radialBlurTime);
}

void LQM_EffectHandler::OnCreate() {
    // The callback is held by the particle, so it keeps a Ref and tests it instead of relying on
    // this handler still being there.
    m_particle->AddOnPlayCallback([self = Ref(this)] {
        if (self) self->Activate();
    });
}

void LQM_EffectHandler::Activate() {
    const Vec3 position = GetNode()->WorldPosition();
    if (!m_seName.empty()) KVO_System::Sound()->PlaySE(m_seName);
    if (!m_particleName.empty()) KVO_System::Particle()->Play(m_particleName, position);

    // The pool outlives the battle, so the effect may be played in any scene.
    OmbristSystem* system = OmbristSystem::Instance();
    if (system && m_isEnableShake) system->Shaker(m_shakeForce, m_shakeTime);
    CameraRadialBlur* blur = OmbristSystem::CameraRadialBlur();
    // Blur and shake are checked separately, so a scene that has just one of them still gets that
    // one.
    if (blur && m_isEnableRadialBlur) blur->Activate(position, m_radialBlurForce, m_radialBlurTime);
}

}  // namespace LQM
