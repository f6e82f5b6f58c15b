/*
 * On each update, turns the base upright angle and base aspect into a horizontal angle, then turns
 * that back into the upright angle that spans the same width at the camera's present aspect.
 */
#pragma once

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "framework/Prelude.h"

/// Keeps the width that a perspective camera sees the same in a view of any shape. Angles are degrees.
class HorizontalFOVFitter : public Component {
public:
    static void Describe(Fields<HorizontalFOVFitter>& a_fields) {
        a_fields.Add("_camera", &HorizontalFOVFitter::m_camera);
        a_fields.Add("_isDisable", &HorizontalFOVFitter::m_isDisable);
        a_fields.Add("_baseAspect", &HorizontalFOVFitter::m_baseAspect);
        a_fields.Add("_baseFieldOfView", &HorizontalFOVFitter::m_baseFieldOfView);
        a_fields.Add("_maxFieldOfView", &HorizontalFOVFitter::m_maxFieldOfView);
        a_fields.Add("_minFieldOfView", &HorizontalFOVFitter::m_minFieldOfView);
    }

    static float CalcAspect(float a_width, float a_height) { return a_width / a_height; }
    static float CalcHorizontalFOV(float a_vertical, float a_aspect) {
        return glm::degrees(2 * std::atan(std::tan(glm::radians(a_vertical) / 2) * a_aspect));
    }
    // Going back divides the tangent by the aspect, which is the same formula with the aspect
    // inverted.
    static float CalcVerticalFOV(float a_horizontal, float a_aspect) {
        return CalcHorizontalFOV(a_horizontal, 1 / a_aspect);
    }

    void OnUpdate() override {
        if (!m_camera) return;
        const float horizontal = CalcHorizontalFOV(m_baseFieldOfView, CalcAspect(m_baseAspect.x, m_baseAspect.y));
        // A base of 60 at 16:9 spans about 91.5 across, so a 4:3 view needs about 75.2 upright.
        // Where a limit cuts in, the width is no longer kept. The disable flag gives the base
        // angle, unlimited.
        const float fitted =
            std::clamp(CalcVerticalFOV(horizontal, m_camera->Aspect()), m_minFieldOfView, m_maxFieldOfView);
        m_camera->SetFieldOfView(m_isDisable ? m_baseFieldOfView : fitted);
    }

private:
    Ref<Camera> m_camera;
    bool m_isDisable = false;
    Vec2 m_baseAspect = Screen::Size();
    float m_baseFieldOfView = 60;
    float m_maxFieldOfView = 180;
    float m_minFieldOfView = 10;
};
