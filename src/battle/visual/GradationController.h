#pragma once

#include "engine/text/Label.h"
#include "framework/Prelude.h"

namespace LQM::UI {

/// Paints each letter of the label on its node from one colour at the top to another at the bottom, in place of the
/// label's own colour.
class GradationController : public Component {
public:
    static void Describe(Fields<GradationController>& a_fields) {
        a_fields.Add("colorTop", &GradationController::colorTop);
        a_fields.Add("colorBottom", &GradationController::colorBottom);
    }

    void SetColors(Color a_top, Color a_bottom) {
        colorTop = a_top;
        colorBottom = a_bottom;
    }

    void Gradation(Label& a_label) const {
        a_label.SetColor(Color::White());
        a_label.SetGradient(colorTop, colorBottom);
    }

    void OnCreate() override { m_label = GetNode()->Get<Label>(); }
    void OnLateUpdate() override {
        if (m_label) Gradation(*m_label);
    }
    void OnDisable() override {
        if (m_label) m_label->SetGradient(Color::White(), Color::White());
    }

    Color colorTop;
    Color colorBottom;

private:
    Ref<Label> m_label;
};

}  // namespace LQM::UI
