#pragma once

#include "framework/scene/KVO_Scene.h"

namespace engine {
class Camera;
}

/// The first scene: shows the logo for a moment and goes on to the battle.
class KVO_Logo : public KVO_Scene {
public:
    static void Describe(engine::Fields<KVO_Logo>& a_fields);

    void OnStart() override;
    engine::Task OnPostSetup() override;

private:
    /// Holds the screen until the fade-in has ended; another camera draws the logo.
    engine::Ref<engine::Camera> m_camera;
};
