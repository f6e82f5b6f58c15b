/*
 * Turns an arch by an angle worked out from the stage clock while the activation zone overlaps it.
 * The overlap callbacks go through Show, which switches the turning node and the flag that OnStep
 * checks. As no angle is accumulated, an arch that comes back into view has the angle it would
 * have had if it had kept turning.
 */
#include "runner/objects/RZT_RainbowArch.h"

#include "engine/graphics/Sprite.h"
#include "engine/physics/Collider2D.h"
#include "framework/util/KVO_Interp.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/objects/Course.h"

namespace {

constexpr float kFullTurn = 360;

}  // namespace

void RZT_RainbowArch::Describe(Fields<RZT_RainbowArch>& a_fields) {
    a_fields.Add("m_renderer", &RZT_RainbowArch::m_renderer).Required();
    a_fields.Add("m_rotateTransform", &RZT_RainbowArch::m_rotateTransform).Required();
    a_fields.Add("m_rotateSpeed", &RZT_RainbowArch::m_rotateSpeed);
    a_fields.Add("m_hardRotateSpeed", &RZT_RainbowArch::m_hardRotateSpeed);
    a_fields.Add("m_timerOffset", &RZT_RainbowArch::m_timerOffset);
    a_fields.Add("m_distanceMax", &RZT_RainbowArch::m_distanceMax);
    a_fields.Add("m_distanceMaxVelocity", &RZT_RainbowArch::m_distanceMaxVelocity);
    a_fields.Add("m_distanceMin", &RZT_RainbowArch::m_distanceMin);
    a_fields.Add("m_distanceMinVelocity", &RZT_RainbowArch::m_distanceMinVelocity);
}

void RZT_RainbowArch::SetRendererSortingOrder(int a_value) {
    m_renderer->SetOrder(a_value);
}

void RZT_RainbowArch::OnOverlapBegin(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) Show(true);
}

void RZT_RainbowArch::OnOverlapEnd(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) Show(false);
}

void RZT_RainbowArch::Show(bool a_isShown) {
    m_isActive = a_isShown;
    m_rotateTransform->SetActive(a_isShown);
}

void RZT_RainbowArch::OnStep() {
    if (!m_isActive) return;
    // Both values are seconds per turn, so a smaller one turns faster, and neither may be 0
    // because it divides below.
    const float period = course::IsHardStage() ? m_hardRotateSpeed : m_rotateSpeed;
    // With a period of 4, an offset of 1 and a stage time of 5, this is fmod(6, 4) / 4 = 0.5. The
    // angle then falls from 360 towards 0 as the eased turn grows.
    const float turn = std::fmod(RZT_VelkorSystem::StageTime() + m_timerOffset, period) / period;
    m_rotateTransform->SetLocalAngles({0, 0, kFullTurn - KVO_Interp::EaseIn(turn) * kFullTurn});
}
