#pragma once

#include "framework/Prelude.h"

namespace engine {
class Material;
}

/// Passes an animated tint on to a material in every frame.
class LQM_MaskColorHandler : public Component {
public:
    static void Describe(Fields<LQM_MaskColorHandler>& a_fields);

    /// Takes the tint off the material.
    void Init() { Apply(Color::White(), 0); }

    void OnLateUpdate() override { Apply(m_color, m_maskOn); }

private:
    void Apply(Color a_color, float a_maskOn);

    Ref<Material> m_renderer;
    Color m_color;
    float m_maskOn = 0;
};
