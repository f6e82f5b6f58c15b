#include "runner/hub/RZT_VelkorSystem.h"

#include "runner/camera/RZT_CameraPostEffect.h"

namespace {

Ref<RZT_VelkorSystem> s_instance;

}  // namespace

void RZT_VelkorSystem::Describe(Fields<RZT_VelkorSystem>& a_fields) {
    a_fields.Add("m_cameraSepia", &RZT_VelkorSystem::m_cameraSepia);
    a_fields.Add("m_isRainbowStar", &RZT_VelkorSystem::m_isRainbowStar);
    a_fields.Add("m_restTime", &RZT_VelkorSystem::m_restTime);
    a_fields.Add("m_score", &RZT_VelkorSystem::m_score);
}

RZT_VelkorSystem* RZT_VelkorSystem::Instance() {
    return s_instance;
}

RZT_CameraPostEffect* RZT_VelkorSystem::CameraSepia() {
    return s_instance->m_cameraSepia;
}

void RZT_VelkorSystem::OnCreate() {
    s_instance = this;
}
