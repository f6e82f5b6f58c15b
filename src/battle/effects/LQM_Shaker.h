#pragma once

#include "framework/Prelude.h"

/// Shakes its node about its parent's origin for a time, and holds it there otherwise.
class LQM_Shaker : public Component {
public:
    static void Describe(Fields<LQM_Shaker>& a_fields);

    /// Repeats the last shake.
    void Shake() { m_currentTime = m_time; }
    /// The force is the full width of the shake on each axis.
    void Shake(Vec3 a_force, float a_time);

    void OnUpdate() override;

private:
    Vec3 m_shake{1};
    float m_time = 1;
    float m_currentTime = 0;
};
