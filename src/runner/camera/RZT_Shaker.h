#pragma once

#include "framework/Prelude.h"

/// Jolts its node about its parent's origin for a while.
class RZT_Shaker : public Component {
public:
    static void Describe(Fields<RZT_Shaker>& a_fields);

    void Shake() { m_currentTime = m_time; }

    void OnUpdate() override;

private:
    Vec3 m_shake{1};  ///< The full swing on each axis.
    float m_time = 1;

    float m_currentTime = 0;
};
