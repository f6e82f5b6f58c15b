/*
 * Shows the star count, either once at enabling or continuously, as m_isOnce decides; both ways go
 * through Refresh.
 */
#include "runner/hud/RZT_UI_StarCount.h"

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "ui/Shortcuts.h"

void RZT_UI_StarCount::Describe(Fields<RZT_UI_StarCount>& a_fields) {
    a_fields.Add("m_isOnce", &RZT_UI_StarCount::m_isOnce);
    a_fields.Add("m_anim", &RZT_UI_StarCount::m_anim);
    a_fields.Add("m_label", &RZT_UI_StarCount::m_label).Required();
}

void RZT_UI_StarCount::OnEnable() {
    if (m_isOnce) Refresh();
}

void RZT_UI_StarCount::OnUpdate() {
    if (!m_isOnce) Refresh();
}

void RZT_UI_StarCount::Refresh() {
    // m_lastCount starts at 0, so a count of zero leaves the label's own text alone.
    if (RZT_VelkorSystem::StarCount() == m_lastCount) return;
    m_lastCount = RZT_VelkorSystem::StarCount();
    m_label->SetText(fmt::format("{:03}", m_lastCount));
    // Without an animator the cue is skipped too.
    if (!m_anim) return;
    m_anim->SetTrigger("Activate");
    ui::PlayCue("SE_STAR_GET");
}
