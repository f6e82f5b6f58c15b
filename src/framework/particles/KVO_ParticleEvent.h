/*
 * Declares a component that holds a list of emitters and two methods without arguments that act on
 * all of them.
 */
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

/// Lets animation events start and stop emitters.
class KVO_ParticleEvent : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_ParticleEvent>& a_fields);

    void PlayStart();
    void StopParticles();

private:
    std::vector<engine::Ref<engine::ParticleEmitter>> m_targetParticles;
};
