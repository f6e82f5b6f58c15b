/*
 * Fires an animation trigger and a sound on request.
 */
#include "runner/objects/RZT_UpperDowner.h"

#include "engine/animation/Animator.h"
#include "ui/Shortcuts.h"

void RZT_UpperDowner::Describe(Fields<RZT_UpperDowner>& a_fields) {
    a_fields.Add("m_type", &RZT_UpperDowner::m_type);
    a_fields.Add("m_animator", &RZT_UpperDowner::m_animator);
    a_fields.Add("m_se", &RZT_UpperDowner::m_se).Names("cue");
    a_fields.Method("Activate", &RZT_UpperDowner::Activate);
}

void RZT_UpperDowner::Activate() {
    // The animator is optional, and without one the sound still plays. Both behaviour types use
    // the same trigger name.
    if (m_animator) m_animator->SetTrigger("Active");
    ui::PlayCue(m_se);
}
