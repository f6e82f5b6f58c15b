/*
 * Passes m_value to the progress bar at each late update, and once on enabling so that the bar
 * does not show an older value until then.
 */
#include "ui/displays/KVO_AnimatedProgressBar.h"

#include "engine/widgets/ProgressBar.h"

void KVO_AnimatedProgressBar::Describe(Fields<KVO_AnimatedProgressBar>& a_fields) {
    a_fields.Add("m_value", &KVO_AnimatedProgressBar::m_value);
}

void KVO_AnimatedProgressBar::OnEnable() {
    m_progressBar = GetNode()->Get<ProgressBar>();
    OnLateUpdate();
}

void KVO_AnimatedProgressBar::OnLateUpdate() {
    if (m_progressBar) m_progressBar->SetValue(m_value);
}
