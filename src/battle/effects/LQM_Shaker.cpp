/*
 * Counts a timer down and gives the node a new random offset in each frame while it runs, then
 * returns it to zero.
 */
#include "battle/effects/LQM_Shaker.h"

void LQM_Shaker::Describe(Fields<LQM_Shaker>& a_fields) {
    a_fields.Add("m_shake", &LQM_Shaker::m_shake);
    a_fields.Add("m_time", &LQM_Shaker::m_time);
}

void LQM_Shaker::Shake(Vec3 a_force, float a_time) {
    m_shake = a_force;
    m_time = a_time;
    Shake();
}

void LQM_Shaker::OnUpdate() {
    Vec3 offset{0};
    if (m_currentTime > 0) {
        m_currentTime -= Clock::Delta();
        // A force of 2 moves an axis between -1 and 1.
        offset = (Vec3{Random::Value(), Random::Value(), Random::Value()} - 0.5f) * m_shake;
    }
    if (offset != GetNode()->LocalPosition()) GetNode()->SetLocalPosition(offset);
}
