#pragma once

#include "framework/Prelude.h"

namespace engine {
class ParticleEmitter;
class ProgressBar;
}  // namespace engine

/// Shows how much of the way to the goal is behind the runner.
class RZT_UI_GoalMap : public Component {
public:
    static void Describe(Fields<RZT_UI_GoalMap>& a_fields);

    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<ProgressBar> m_gauge;
    Ref<ParticleEmitter> m_particle;
};
