/*
 * Hands the chosen emotion to the animator as the integer parameter "Type", by its enum value.
 */
#include "meta/heroine/KVO_Emotion.h"

#include "engine/animation/Animator.h"

void KVO_Emotion::Describe(Fields<KVO_Emotion>& a_fields) {
    a_fields.Add("m_animator", &KVO_Emotion::m_animator).Required();
}

void KVO_Emotion::SetType(KVO_Define_Emotion a_emotion) {
    m_animator->SetInt("Type", static_cast<int>(a_emotion));
}
