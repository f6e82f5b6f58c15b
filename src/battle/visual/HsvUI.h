/*
 * Looks up the drawable and its material on the first update that finds them, then moves the hue
 * on by its speed and passes the three numbers to the shader.
 */
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "framework/Prelude.h"

/// Gives a picture's material a hue, which may drift, a saturation and a value.
class HsvUI : public Component {
public:
    static void Describe(Fields<HsvUI>& a_fields) {
        a_fields.Add("m_renderer", &HsvUI::m_renderer);
        a_fields.Add("m_material", &HsvUI::m_material);
        a_fields.Add("m_hue", &HsvUI::m_hue);
        a_fields.Add("m_hueSpeed", &HsvUI::m_hueSpeed);
        a_fields.Add("m_saturation", &HsvUI::m_saturation);
        a_fields.Add("m_value", &HsvUI::m_value);
    }

    /// In turns.
    void SetHue(float a_hue) { m_hue = a_hue; }

    void OnUpdate() override {
        // The lookup is tried again on each update until it succeeds, so a picture or material
        // that appears late is still picked up.
        if (!m_renderer) m_renderer = GetNode()->Get<Drawable>();
        if (m_renderer && !m_material) m_material = m_renderer->FindMaterial();
        if (!m_renderer || !m_material) return;
        m_hue += m_hueSpeed * Clock::Delta();
        m_material->SetFloat("_Hue", m_lastHue = m_hue);
        // Saturation and value are sent when they differ from what was sent last. Both start at 1,
        // so the material keeps its own number until a field leaves 1.
        if (m_saturation != m_lastSaturation) m_material->SetFloat("_Sat", m_lastSaturation = m_saturation);
        if (m_value != m_lastValue) m_material->SetFloat("_Val", m_lastValue = m_value);
    }

private:
    Ref<Drawable> m_renderer;
    Ref<Material> m_material;
    float m_hue = 0;
    float m_hueSpeed = 0;
    float m_saturation = 1;
    float m_value = 1;
    float m_lastHue = 0;
    float m_lastSaturation = 1;
    float m_lastValue = 1;
};
