/*
 * Eases two current values towards their targets and places each listed node by them. Setting a
 * target moves nothing until the next Reflesh.
 */
#include "meta/heroine/face/KVO_Chara_PositionSlider.h"

namespace {

// Per second: at 60 frames a second, one easing step covers 16/60, about 27 percent, of the
// distance left.
constexpr float kSmoothingRate = 16;

// The two sides of the base may differ in length. With -10, 0 and 4, a value of -0.5 gives -5 and
// 0.5 gives 2.
float Slide(float a_min, float a_base, float a_max, float a_value) {
    return a_value < 0 ? Lerp(a_base, a_min, -a_value) : Lerp(a_base, a_max, a_value);
}

}  // namespace

void KVO_Chara_PositionSlider::SliderObject::Describe(Fields<SliderObject>& a_fields) {
    a_fields.Add("m_targetObject", &SliderObject::m_targetObject).Required();
    a_fields.Add("m_min", &SliderObject::m_min);
    a_fields.Add("m_base", &SliderObject::m_base);
    a_fields.Add("m_max", &SliderObject::m_max);
}

void KVO_Chara_PositionSlider::Describe(Fields<KVO_Chara_PositionSlider>& a_fields) {
    a_fields.Add("m_sliderObjectList", &KVO_Chara_PositionSlider::m_sliderObjectList);
    a_fields.Add("m_sliderX", &KVO_Chara_PositionSlider::m_sliderX);
    a_fields.Add("m_sliderY", &KVO_Chara_PositionSlider::m_sliderY);
}

void KVO_Chara_PositionSlider::Reflesh() {
    const float factor = Clock::Delta() * kSmoothingRate;
    for (const SliderObject& row : m_sliderObjectList) {
        m_currentSliderX = Lerp(m_currentSliderX, m_sliderX, factor);
        m_currentSliderY = Lerp(m_currentSliderY, m_sliderY, factor);
        row.m_targetObject->SetLocalPosition({Slide(row.m_min.x, row.m_base.x, row.m_max.x, m_currentSliderX),
                                              Slide(row.m_min.y, row.m_base.y, row.m_max.y, m_currentSliderY),
                                              row.m_base.z});
    }
}
