#pragma once

#include "framework/Prelude.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine

/// The petals or sparks that drift through a stage.
class RZT_Nature : public Component {
public:
    static void Describe(Fields<RZT_Nature>& a_fields);

    void End();

private:
    Ref<ParticleEmitter> m_ps;
};
