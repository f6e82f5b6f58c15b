#pragma once

#include "engine/core/Component.h"

namespace engine {

/// Base of the components that play over time. They move on once a frame, after tasks and before late updates.
class Animated : public Component {
public:
    static void Describe(Fields<Animated>& a_fields);
    /// For the frame loop.
    static void AdvanceAll();

    /// At 0 it holds its moment, but goes on showing it.
    float Speed() const { return m_speed; }
    void SetSpeed(float a_speed) { m_speed = a_speed; }

    /// Moves on by a time, whatever the speed, and shows the result now.
    virtual void Advance(float a_seconds) = 0;

    void OnEnable() override;

private:
    float m_speed = 1;
    bool m_isRealTime = false;
    bool m_isListed = false;
};

}  // namespace engine
