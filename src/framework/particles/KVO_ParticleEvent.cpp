/*
 * Registers two methods by name and applies each to all emitters in m_targetParticles, in list
 * order.
 */
#include "framework/particles/KVO_ParticleEvent.h"

#include "engine/core/Fields.h"
#include "engine/graphics/ParticleEmitter.h"

using namespace engine;

void KVO_ParticleEvent::Describe(Fields<KVO_ParticleEvent>& a_fields) {
    a_fields.Add("m_targetParticles", &KVO_ParticleEvent::m_targetParticles);
    a_fields.Method("PlayStart", &KVO_ParticleEvent::PlayStart);
    a_fields.Method("StopParticles", &KVO_ParticleEvent::StopParticles);
}

void KVO_ParticleEvent::PlayStart() {
    for (const Ref<ParticleEmitter>& emitter : m_targetParticles) emitter->Restart();
}

// Calls Stop alone, without the Clear that KVO_Particle adds for a forced stop.
void KVO_ParticleEvent::StopParticles() {
    for (const Ref<ParticleEmitter>& emitter : m_targetParticles) emitter->Stop();
}
