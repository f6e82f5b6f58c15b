#pragma once

#include "ui/controls/KVO_UIObject.h"

namespace engine {
class ParticleEmitter;
class ProgressBar;
}  // namespace engine

/// The gauge of the way to the next rank. It ticks and sparkles while it moves, and marks each new rank.
class KVO_UINextRank : public KVO_UIObject {
public:
    static void Describe(engine::Fields<KVO_UINextRank>& a_fields);

    void OnStart() override;
    void OnUpdate() override;

private:
    void MarkRankUp();

    engine::Ref<engine::ProgressBar> m_gauge;
    engine::Ref<engine::ParticleEmitter> m_particle;
    int m_lastRankValue = 0;
    float m_lastRate = 0;
    float m_expUpNextTime = 0;
};
