#pragma once

#include "framework/Prelude.h"
#include "meta/heroine/KVO_CharaPose.h"

namespace engine {
class Camera;
}

/// Shows the heroine in a scene. She never leaves the origin of her own layer: this aims a camera so that she appears
/// to stand on this node, at its scale.
class HeroineView : public Component {
public:
    static void Describe(Fields<HeroineView>& a_fields);

    void OnCreate() override;
    void OnLateUpdate() override { AimCamera(); }

private:
    void AimCamera();

    Ref<Camera> m_camera;
    /// She enters the scene in its first pose, whatever the last scene left her in.
    Asset<KVO_CharaPose> m_charaPose;
};
