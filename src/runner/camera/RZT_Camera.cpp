/*
 * Moves the camera after its target once per step, in one of three ways: full zoom, half zoom or
 * plain following. CoSetup must run first, since it supplies the target and the depth. The zoom
 * setters only change state, which StepTowards turns into the next position, and the optional
 * front camera then copies the result.
 */
#include "runner/camera/RZT_Camera.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "framework/util/KVO_Interp.h"

namespace {

constexpr float kSpeedAfterHalfZoom = 5;
constexpr float kFollowAcceleration = 2;

}  // namespace

void RZT_Camera::Describe(Fields<RZT_Camera>& a_fields) {
    a_fields.Add("m_camera", &RZT_Camera::m_camera).Required();
    a_fields.Add("m_offset", &RZT_Camera::m_offset);
    a_fields.Add("m_defaultSize", &RZT_Camera::m_defaultSize);
    a_fields.Add("m_defaultAspect", &RZT_Camera::m_defaultAspect);
    a_fields.Add("m_cameraFront", &RZT_Camera::m_cameraFront);
    a_fields.Add("m_isZoom", &RZT_Camera::m_isZoom);
    a_fields.Add("m_isHalfZoom", &RZT_Camera::m_isHalfZoom);
    a_fields.Add("m_zoomSpeed", &RZT_Camera::m_zoomSpeed);
    a_fields.Add("m_halfZoomSpeed", &RZT_Camera::m_halfZoomSpeed);
    a_fields.Add("m_zoomOffset", &RZT_Camera::m_zoomOffset);
    a_fields.Add("m_halfZoomOffset", &RZT_Camera::m_halfZoomOffset);
}

Task RZT_Camera::CoSetup(Node* a_target) {
    const float tallness = 1 / Screen::Aspect() / m_defaultAspect;
    m_camera->SetSize(m_defaultSize * tallness);
    // With a default size of 20 and a tallness of 1.2, the size becomes 24 and the offset drops by
    // 4. The offset is changed in place, so a second setup would shift it again.
    m_offset.y += m_defaultSize - m_camera->Size();
    m_camera->SetFieldOfView(m_camera->FieldOfView() * tallness);
    m_target = a_target;
    m_basePosition = {a_target->WorldPosition().x - m_offset.x, m_offset.y, GetNode()->LocalPosition().z - m_offset.z};
    co_return;
}

void RZT_Camera::SetZoom(bool a_isZoom, float a_zoomSpeed) {
    m_isZoom = a_isZoom;
    // Also set when a zoom ends, so following resumes at this speed without a ramp.
    m_zoomSpeed = m_currentZoomSpeed = a_zoomSpeed;
}

void RZT_Camera::SetHalfZoom(bool a_isHalfZoom) {
    // Without this, a repeated call would restart the easing from the current position.
    if (a_isHalfZoom == m_isHalfZoom) return;
    m_isHalfZoom = a_isHalfZoom;
    m_currentZoomSpeed = a_isHalfZoom ? m_zoomSpeed : kSpeedAfterHalfZoom;
    m_halfZoomBasePosition = GetNode()->LocalPosition();
    m_halfZoomTime = 0;
}

void RZT_Camera::OnStep() {
    if (m_target) GetNode()->SetLocalPosition(StepTowards({Vec2(m_target->WorldPosition()), m_basePosition.z}));
    if (!m_cameraFront) return;
    // Copied after the move above, so the front camera does not trail by a step. It keeps its own
    // x.
    m_cameraFront->SetSize(m_camera->Size());
    m_cameraFront->SetFieldOfView(m_camera->FieldOfView());
    Node* front = m_cameraFront->GetNode();
    front->SetLocalPosition({front->LocalPosition().x, GetNode()->LocalPosition().y, GetNode()->LocalPosition().z});
}

Vec3 RZT_Camera::StepTowards(Vec3 a_target) {
    const float step = Clock::Delta();
    const Vec3 position = GetNode()->LocalPosition();
    // Full zoom wins when both flags are set.
    if (m_isZoom) return Lerp(position, a_target + m_zoomOffset, step * m_zoomSpeed);
    if (m_isHalfZoom) {
        m_halfZoomTime = std::min(m_halfZoomTime + step * m_halfZoomSpeed, 1.0f);
        const float eased = KVO_Interp::EaseOut(m_halfZoomTime);
        // Halving the eased value stops y and z midway: from 0 towards 10 they end at 5, while x
        // goes all the way to the target.
        const Vec3 halfWay = Lerp(m_halfZoomBasePosition, a_target + m_halfZoomOffset, eased / 2);
        return {Lerp(m_halfZoomBasePosition.x, a_target.x, eased), halfWay.y, halfWay.z};
    }
    // After a half zoom the speed climbs from 5 by 2 a second, reaching a cap of 9 in two seconds.
    m_currentZoomSpeed = std::min(m_currentZoomSpeed + kFollowAcceleration * step, m_zoomSpeed);
    // The height comes from the offset alone, so the target's jumps do not move the view.
    return Lerp(position, Vec3(a_target.x - m_offset.x, m_offset.y, a_target.z), step * m_currentZoomSpeed);
}
