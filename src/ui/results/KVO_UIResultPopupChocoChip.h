#pragma once

#include "engine/core/Node.h"

namespace engine {
class ParticleEmitter;
}

/// One chip of the payout: it flies in to its mark, then out to the header, where its points become money.
class KVO_UIResultPopupChocoChip : public engine::Component {
public:
    enum class State { Stop, Ready, In, Stay, Out };

    static void Describe(engine::Fields<KVO_UIResultPopupChocoChip>& a_fields);

    void SetTargetLocator(engine::Node* a_mark) { m_targetLocator = a_mark; }
    void SetPoint(int a_point) { m_point = a_point; }

    void Ready();
    /// Chips of later waves fly faster.
    void In(int a_count);
    void Out();
    void Stop();
    bool IsIn() const { return m_state == State::In; }
    bool IsOut() const { return m_state == State::Out; }

private:
    engine::Task CoIn();
    engine::Task CoOut();

    engine::Ref<engine::ParticleEmitter> m_ps;
    engine::Ref<engine::Node> m_animatedAlpha;
    int m_point = 0;
    engine::Ref<engine::Node> m_targetLocator;
    State m_state = State::Stop;
    float m_speed = 1;
    float m_outSpeed = 1;
};
