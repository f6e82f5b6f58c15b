/*
 * Eases a dimming layer and a blur in and out. Activate and Deactivate only note the wanted state
 * and switch the component on; OnLateUpdate then moves both looks a step per frame and switches
 * the component off once both have arrived. The camera goes on at once but goes off only after the
 * looks have faded.
 */
#include "framework/effects/KVO_CameraFilter.h"

#include "engine/graphics/BlurEffect.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Sprite.h"
#include "framework/effects/EaseAlpha.h"

using namespace engine;

void KVO_CameraFilter::Describe(Fields<KVO_CameraFilter>& a_fields) {
    a_fields.Add("m_camera", &KVO_CameraFilter::m_camera).Required();
    a_fields.Add("m_blur", &KVO_CameraFilter::m_blur).Required();
    a_fields.Add("m_blurSize", &KVO_CameraFilter::m_blurSize);
    a_fields.Add("m_duration", &KVO_CameraFilter::m_duration);
    a_fields.Add("m_filter", &KVO_CameraFilter::m_filter);
    a_fields.Add("m_filterAlpha", &KVO_CameraFilter::m_filterAlpha).Required();
    a_fields.Add("m_filterValue", &KVO_CameraFilter::m_filterValue);
    a_fields.Add("m_filterSpeed", &KVO_CameraFilter::m_filterSpeed);
}

void KVO_CameraFilter::OnStart() {
    m_blur->SetEnabled(false);
}

void KVO_CameraFilter::Activate(Type a_type) {
    m_type = a_type;
    m_active = true;
    SetEnabled(true);
    m_camera->SetEnabled(true);
}

void KVO_CameraFilter::Deactivate() {
    m_active = false;
    // The component has to run again to ease the looks out.
    SetEnabled(true);
}

void KVO_CameraFilter::SetActive(bool a_active, Type a_type) {
    // A new type is ignored while the filter is already active; changing it then takes a direct
    // call to Activate.
    if (a_active != m_active) a_active ? Activate(a_type) : Deactivate();
}

void KVO_CameraFilter::OnLateUpdate() {
    // Both looks are eased, so that a change of type leaves nothing of the other behind.
    const bool isDimmed = m_active && m_type == Type::HalfBlack;
    const bool hasDimmingSettled = EaseAlpha(*m_filterAlpha, isDimmed ? m_filterValue : 0, m_filterSpeed);
    const bool hasBlurSettled = EaseBlur(m_active && m_type == Type::Blur);
    if (!hasDimmingSettled || !hasBlurSettled) return;
    SetEnabled(false);
    m_camera->SetEnabled(m_active);
}

bool KVO_CameraFilter::EaseBlur(bool a_isOn) {
    const float target = a_isOn ? m_blurSize : 0;
    // A full change takes m_duration: a size of 4 over 0.5 seconds moves 0.8 in a frame of 0.1
    // seconds.
    const float step = m_blurSize / m_duration * Clock::Delta();
    const float size = std::clamp(target, m_blur->BlurSize() - step, m_blur->BlurSize() + step);
    m_blur->SetBlurSize(size);
    // On the way out the blur stays enabled until its size reaches 0, or it would vanish at once.
    m_blur->SetEnabled(a_isOn || size > 0);
    // The clamp lands exactly on the target, so comparing floats for equality works here.
    return size == target;
}
