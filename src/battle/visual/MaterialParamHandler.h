/*
 * Fetches the picture's material once at start and then copies all the fields into it on each
 * update, whether or not they have changed.
 */
#pragma once

#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"
#include "framework/Prelude.h"

/// Hands noise, distortion and lighting values to a picture's shader every frame, so that clips can animate them.
class MaterialParamHandler : public Component {
public:
    static void Describe(Fields<MaterialParamHandler>& a_fields) {
        a_fields.Add("m_renderer", &MaterialParamHandler::m_renderer).Required();
        a_fields.Add("m_noiseTexTiling", &MaterialParamHandler::m_noiseTexTiling);
        a_fields.Add("m_noiseTexSize", &MaterialParamHandler::m_noiseTexSize);
        a_fields.Add("m_distortionPower", &MaterialParamHandler::m_distortionPower);
        a_fields.Add("m_normalScale", &MaterialParamHandler::m_normalScale);
        a_fields.Add("m_specularPower", &MaterialParamHandler::m_specularPower);
        a_fields.Add("m_shininess", &MaterialParamHandler::m_shininess);
    }

    // The renderer is used unchecked here, which is why its field is marked as required. The
    // material is not looked up again, so one that the picture gets later is not followed.
    void OnStart() override { m_material = m_renderer->FindMaterial(); }

    void OnUpdate() override {
        if (!m_material) return;
        m_material->SetVector("_NoiseTexTiling", m_noiseTexTiling);
        m_material->SetVector("_NoiseTexSize", m_noiseTexSize);
        m_material->SetFloat("_DistortionPower", m_distortionPower);
        m_material->SetFloat("_NormalScale", m_normalScale);
        m_material->SetFloat("_SpecularPower", m_specularPower);
        m_material->SetFloat("_Shininess", m_shininess);
    }

private:
    Ref<Drawable> m_renderer;
    // A field left out of the data is still sent, so its 0 replaces whatever the material had
    // under that name.
    Vec4 m_noiseTexTiling{0};
    Vec4 m_noiseTexSize{0};
    float m_distortionPower = 0;
    float m_normalScale = 0;
    float m_specularPower = 0;
    float m_shininess = 0;
    Ref<Material> m_material;
};
