#pragma once

#include "framework/Prelude.h"

class KVO_Chara_PositionSlider;
class KVO_Chara_ToggleObjects;

/// Groups the parts of a face: eyebrows, eyelashes (which carry the eye's shape), mouth and pupils.
class KVO_Chara_Face : public Component {
public:
    static void Describe(Fields<KVO_Chara_Face>& a_fields);

    void SetMayuge(int a_index);
    void SetMatsuge(int a_index);
    void SetMouth(int a_index);
    void SetEyePositionX(float a_x);
    void SetEyePositionY(float a_y);

private:
    Ref<KVO_Chara_ToggleObjects> m_toggleMayuge;
    Ref<KVO_Chara_ToggleObjects> m_toggleMatsuge;
    Ref<KVO_Chara_ToggleObjects> m_toggleMouth;
    Ref<KVO_Chara_PositionSlider> m_sliderEye;
};
