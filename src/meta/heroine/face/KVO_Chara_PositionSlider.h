#pragma once

#include <vector>

#include "framework/Prelude.h"

/// Moves nodes, such as the pupils, smoothly between three places by two values from -1 to 1.
class KVO_Chara_PositionSlider : public Component {
public:
    /// A node and its local positions at -1, 0 and 1.
    struct SliderObject {
        static void Describe(Fields<SliderObject>& a_fields);

        Ref<Node> m_targetObject;
        Vec3 m_min{0};
        Vec3 m_base{0};
        Vec3 m_max{0};
    };

    static void Describe(Fields<KVO_Chara_PositionSlider>& a_fields);

    float SliderX() const { return m_sliderX; }
    float SliderY() const { return m_sliderY; }
    void SetSliderX(float a_x) { m_sliderX = a_x; }
    void SetSliderY(float a_y) { m_sliderY = a_y; }

    /// One step towards the targets.
    void Reflesh();
    void OnUpdate() override { Reflesh(); }

private:
    std::vector<SliderObject> m_sliderObjectList;
    float m_sliderX = 0;
    float m_sliderY = 0;
    float m_currentSliderX = 0;
    float m_currentSliderY = 0;
};
