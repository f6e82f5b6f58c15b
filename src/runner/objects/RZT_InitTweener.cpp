/*
 * Rewinds a list of tweens to set points and plays them forward while the activation zone overlaps
 * this object. Both overlap callbacks lead to SetActiveTweener, which holds the whole sequence.
 */
#include "runner/objects/RZT_InitTweener.h"

#include "engine/animation/Tween.h"
#include "engine/physics/Collider2D.h"
#include "runner/objects/Course.h"

void RZT_InitTweener::Describe(Fields<RZT_InitTweener>& a_fields) {
    a_fields.Add("m_tweenerList", &RZT_InitTweener::m_tweenerList);
}

void RZT_InitTweener::TweenerInitValue::Describe(Fields<TweenerInitValue>& a_fields) {
    a_fields.Add("m_tweener", &TweenerInitValue::m_tweener).Required();
    a_fields.Add("m_start", &TweenerInitValue::m_start);
}

// Stop and SetFactor run for either flag, so leaving rewinds a tween with m_start 0.3 from 0.8 to
// 0.3.
void RZT_InitTweener::SetActiveTweener(bool a_enable) {
    for (const TweenerInitValue& row : m_tweenerList) {
        row.m_tweener->Stop();
        row.m_tweener->SetFactor(row.m_start);
        if (a_enable) row.m_tweener->PlayForward();
    }
}

void RZT_InitTweener::OnOverlapBegin(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) SetActiveTweener(true);
}

void RZT_InitTweener::OnOverlapEnd(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) SetActiveTweener(false);
}
