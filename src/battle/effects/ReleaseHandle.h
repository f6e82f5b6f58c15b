#pragma once

#include "framework/particles/KVO_Particle.h"
#include "framework/sound/KVO_SoundNode.h"

// Effects and sound nodes are pooled, so one that has been stopped must also be forgotten: it will soon be another's.
namespace LQM {

/// Forced, it vanishes; otherwise it dies out.
inline void ReleaseEffect(engine::Ref<KVO_Particle>& a_effect, bool a_isForce) {
    if (a_effect) a_effect->Stop(a_isForce);
    a_effect = nullptr;
}

inline void ReleaseSound(engine::Ref<KVO_SoundNode>& a_sound) {
    if (a_sound) a_sound->Stop();
    a_sound = nullptr;
}

}  // namespace LQM
