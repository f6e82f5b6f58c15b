/*
 * Eases a node's alpha between zero and m_filterValue: the calls only record the direction and
 * enable the component, and each late update steps towards that target until EaseAlpha returns
 * true.
 */
#include "framework/effects/KVO_SystemFilter.h"

#include "engine/graphics/Sprite.h"
#include "framework/effects/EaseAlpha.h"

using namespace engine;

void KVO_SystemFilter::Describe(Fields<KVO_SystemFilter>& a_fields) {
    a_fields.Add("m_filter", &KVO_SystemFilter::m_filter);
    a_fields.Add("m_filterAlpha", &KVO_SystemFilter::m_filterAlpha).Required();
    a_fields.Add("m_filterValue", &KVO_SystemFilter::m_filterValue);
    a_fields.Add("m_filterSpeed", &KVO_SystemFilter::m_filterSpeed);
}

void KVO_SystemFilter::Activate() {
    m_active = true;
    SetEnabled(true);
}

// Enables rather than disables, because the fade back to zero also runs in OnLateUpdate.
void KVO_SystemFilter::Deactivate() {
    m_active = false;
    SetEnabled(true);
}

void KVO_SystemFilter::SetActive(bool a_active) {
    if (a_active != m_active) a_active ? Activate() : Deactivate();
}

void KVO_SystemFilter::OnLateUpdate() {
    if (EaseAlpha(*m_filterAlpha, m_active ? m_filterValue : 0, m_filterSpeed)) SetEnabled(false);
}
