/*
 * Each frame, sets every listed component on or off according to the states its animator is
 * showing. The result is written anew every time, so enabling a listed component from elsewhere
 * lasts only until the next update.
 */
#include "meta/heroine/KVO_CharaCompornentDisabler.h"

#include "engine/animation/Animator.h"

void KVO_CharaCompornentDisabler::DisableSet::Describe(Fields<DisableSet>& a_fields) {
    a_fields.Add("m_animationName", &DisableSet::m_animationName);
    a_fields.Add("m_target", &DisableSet::m_target).Required();
}

void KVO_CharaCompornentDisabler::Describe(Fields<KVO_CharaCompornentDisabler>& a_fields) {
    a_fields.Add("m_disableList", &KVO_CharaCompornentDisabler::m_disableList);
    a_fields.Add("m_animator", &KVO_CharaCompornentDisabler::m_animator);
}

void KVO_CharaCompornentDisabler::OnUpdate() {
    // The frame that looks for the animator switches nothing; if none is found, the search repeats
    // next frame.
    if (!m_animator) {
        m_animator = GetNode()->GetAbove<Animator>();
        return;
    }
    for (const DisableSet& row : m_disableList) {
        if (row.m_target) row.m_target->SetEnabled(!IsHeldOff(row.m_target));
    }
}

// Looks at all rows for the target, not just one. If two rows name it and only the first state is
// showing, both rows still switch it off; judged row by row, the last would win.
bool KVO_CharaCompornentDisabler::IsHeldOff(const Component* a_target) const {
    return std::ranges::any_of(m_disableList, [&](const DisableSet& a_row) {
        return a_row.m_target == a_target && m_animator->IsShowing(a_row.m_animationName);
    });
}
