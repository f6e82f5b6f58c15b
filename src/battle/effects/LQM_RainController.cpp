/*
 * Blends every emitter in the list between its values for light and heavy rain in each frame,
 * using one shared strength. Emitters that allow it are also moved and turned towards a slanted
 * pose by the shared slant. The setters only store their values, so a change shows at the next
 * OnUpdate. The sound is optional and follows the same strength.
 */
#include "battle/effects/LQM_RainController.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/graphics/ParticleEmitter.h"
#include "framework/sound/KVO_SoundNode.h"

namespace {

/// Swings a point about the origin from one place to another, while its distance changes evenly.
Vec3 Slerp(Vec3 a_from, Vec3 a_to, float a_factor) {
    constexpr float kLeastSine = 1e-3f;
    const Vec3 from = Normalized(a_from);
    const Vec3 to = Normalized(a_to);
    const float sine = glm::length(glm::cross(from, to));
    // The sine is near 0 for directions that are parallel or opposite. Dividing by it would blow
    // up, and opposite directions define no plane to swing in, so both cases take the straight
    // line.
    if (sine < kLeastSine) return Lerp(a_from, a_to, a_factor);
    const float angle = std::atan2(sine, glm::dot(from, to));
    // The two weights keep the result at length 1: halfway through a right angle each is sin 45° /
    // 1, about 0.707.
    const Vec3 direction = (from * std::sin((1 - a_factor) * angle) + to * std::sin(a_factor * angle)) / sine;
    // Length is blended apart from direction: from 2 to 4 at factor 0.5 it is 3.
    return direction * Lerp(glm::length(a_from), glm::length(a_to), a_factor);
}

}  // namespace

void LQM_RainController::ParticleItem::Describe(Fields<ParticleItem>& a_fields) {
    a_fields.Add("m_name", &ParticleItem::m_name);
    a_fields.Add("m_particle", &ParticleItem::m_particle).Required();
    a_fields.Add("m_rateOverTimeMin", &ParticleItem::m_rateOverTimeMin);
    a_fields.Add("m_rateOverTimeMax", &ParticleItem::m_rateOverTimeMax);
    a_fields.Add("m_lifeTimeMin", &ParticleItem::m_lifeTimeMin);
    a_fields.Add("m_lifeTimeMax", &ParticleItem::m_lifeTimeMax);
    a_fields.Add("m_speedMin", &ParticleItem::m_speedMin);
    a_fields.Add("m_speedMax", &ParticleItem::m_speedMax);
    a_fields.Add("m_isEnableAngle", &ParticleItem::m_isEnableAngle);
    a_fields.Add("m_angleLeft", &ParticleItem::m_angleLeft);
    a_fields.Add("m_angleCenter", &ParticleItem::m_angleCenter);
    a_fields.Add("m_angleRight", &ParticleItem::m_angleRight);
}

void LQM_RainController::Describe(Fields<LQM_RainController>& a_fields) {
    a_fields.Add("m_particleList", &LQM_RainController::m_particleList);
    a_fields.Add("m_rainSEVolumeMin", &LQM_RainController::m_rainSEVolumeMin);
    a_fields.Add("m_rainSEVolumeMax", &LQM_RainController::m_rainSEVolumeMax);
}

void LQM_RainController::SetRainSE(KVO_SoundNode* a_node) {
    m_rainSENode = a_node;
}

void LQM_RainController::OnUpdate() {
    for (const ParticleItem& item : m_particleList) {
        item.m_particle->SetRate(Lerp(item.m_rateOverTimeMin, item.m_rateOverTimeMax, m_rainValue));
        item.m_particle->SetLife(Lerp(item.m_lifeTimeMin, item.m_lifeTimeMax, m_rainValue));
        item.m_particle->SetSpeed(Lerp(item.m_speedMin, item.m_speedMax, m_rainValue));
        // Slant dereferences the pose nodes without a check, so an item that enables the angle
        // needs its centre and both sides set.
        if (item.m_isEnableAngle) Slant(item);
    }
    if (m_rainSENode) m_rainSENode->SetVolume(Lerp(m_rainSEVolumeMin, m_rainSEVolumeMax, m_rainValue));
}

void LQM_RainController::Slant(const ParticleItem& a_item) const {
    const Node& upright = *a_item.m_angleCenter;
    // A slant of -0.5 picks the left pose with a share of 0.5, halfway from the centre. At 0 the
    // share is 0, so the side chosen makes no difference.
    const Node& slanted = m_rainAngle >= 0 ? *a_item.m_angleRight : *a_item.m_angleLeft;
    const float share = Clamp01(std::abs(m_rainAngle));
    Node* emitter = a_item.m_particle->GetNode();
    emitter->SetWorldPosition(Slerp(upright.WorldPosition(), slanted.WorldPosition(), share));
    emitter->SetWorldRotation(glm::slerp(upright.WorldRotation(), slanted.WorldRotation(), share));
}
