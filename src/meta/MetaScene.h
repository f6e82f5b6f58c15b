#pragma once

#include "framework/Prelude.h"
#include "framework/scene/KVO_Scene.h"

namespace engine {
class ParticleEmitter;
}

/// What the screens around the games share: the header is away during the set-up, and drops in after the fade.
class MetaScene : public KVO_Scene {
public:
    Task OnPostSetup() override;

protected:
    static void HideHeader();
    static void BlockInput(bool a_isBlocked);
    /// Plays a background effect as if it had long been running.
    static void PlayWarm(ParticleEmitter& a_effect);
};
