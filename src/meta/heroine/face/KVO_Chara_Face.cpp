/*
 * Sends each setting of the face to the part that carries it. The eyebrow, eyelash and mouth
 * indexes go to toggles, which switch at once, while the pupil position goes to a slider, which
 * glides there over later updates. A setting for an unassigned part is dropped.
 */
#include "meta/heroine/face/KVO_Chara_Face.h"

#include "meta/heroine/face/KVO_Chara_PositionSlider.h"
#include "meta/heroine/face/KVO_Chara_ToggleObjects.h"

void KVO_Chara_Face::Describe(Fields<KVO_Chara_Face>& a_fields) {
    a_fields.Add("m_toggleMayuge", &KVO_Chara_Face::m_toggleMayuge);
    a_fields.Add("m_toggleMatsuge", &KVO_Chara_Face::m_toggleMatsuge);
    a_fields.Add("m_toggleMouth", &KVO_Chara_Face::m_toggleMouth);
    a_fields.Add("m_sliderEye", &KVO_Chara_Face::m_sliderEye);
}

void KVO_Chara_Face::SetMayuge(int a_index) {
    if (m_toggleMayuge) m_toggleMayuge->SetIndex(a_index);
}

void KVO_Chara_Face::SetMatsuge(int a_index) {
    if (m_toggleMatsuge) m_toggleMatsuge->SetIndex(a_index);
}

void KVO_Chara_Face::SetMouth(int a_index) {
    if (m_toggleMouth) m_toggleMouth->SetIndex(a_index);
}

void KVO_Chara_Face::SetEyePositionX(float a_x) {
    if (m_sliderEye) m_sliderEye->SetSliderX(a_x);
}

void KVO_Chara_Face::SetEyePositionY(float a_y) {
    if (m_sliderEye) m_sliderEye->SetSliderY(a_y);
}
