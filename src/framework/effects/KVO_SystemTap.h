#pragma once

#include "engine/core/Component.h"

class KVO_Particle;

/// Shows a sparkle wherever the screen is pressed, and a trail under the finger while it stays down.
class KVO_SystemTap : public engine::Component {
public:
    void OnUpdate() override;

private:
    engine::Ref<KVO_Particle> m_swipeEffect;
};
