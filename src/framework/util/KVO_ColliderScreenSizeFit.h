#pragma once

#include "engine/core/Component.h"

namespace engine {
class Collider3D;
}

/// Gives a box collider, by default its node's own, the size of the screen.
class KVO_ColliderScreenSizeFit : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_ColliderScreenSizeFit>& a_fields);

    void OnStart() override;

private:
    engine::Ref<engine::Collider3D> m_collider;
};
