/*
 * Registers PlayEffect by name and forwards it to the particle manager, with this node as the
 * object to play at.
 */
#include "framework/particles/KVO_EffectEvent.h"

#include "framework/particles/KVO_ParticleManager.h"
#include "framework/root/KVO_System.h"

void KVO_EffectEvent::Describe(engine::Fields<KVO_EffectEvent>& a_fields) {
    a_fields.Method("PlayEffect", &KVO_EffectEvent::PlayEffect);
}

void KVO_EffectEvent::PlayEffect(const std::string& a_name) {
    KVO_System::Particle()->Play(a_name, GetNode());
}
