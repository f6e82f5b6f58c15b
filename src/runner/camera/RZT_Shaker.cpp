/*
 * Counts a timer down and, while it runs, gives the node a new random local offset at each update.
 */
#include "runner/camera/RZT_Shaker.h"

void RZT_Shaker::Describe(Fields<RZT_Shaker>& a_fields) {
    a_fields.Add("m_shake", &RZT_Shaker::m_shake);
    a_fields.Add("m_time", &RZT_Shaker::m_time);
}

void RZT_Shaker::OnUpdate() {
    if (m_currentTime <= 0) return;
    m_currentTime -= Clock::Delta();
    const Vec3 swing{Random::Value(), Random::Value(), Random::Value()};
    // The update that ends the shake puts the node back at zero, so no offset is left behind.
    GetNode()->SetLocalPosition(m_currentTime > 0 ? (swing - 0.5f) * m_shake : Vec3(0));
}
