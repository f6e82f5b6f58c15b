/*
 * Leaves a trail by blending the picture into a texture that is kept between calls and then
 * output. The first pass that works creates and fills the texture; later ones overlay the source
 * on it.
 */
#include "battle/visual/AfterImageCamera.h"

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/Shading.h"

void AfterImageCamera::Describe(Fields<AfterImageCamera>& a_fields) {
    a_fields.Add("m_intensity", &AfterImageCamera::m_intensity);
    a_fields.Add("m_addMaterial", &AfterImageCamera::m_addMaterial);
    a_fields.Add("m_blend", &AfterImageCamera::m_blend);
    a_fields.Add("m_updateFrame", &AfterImageCamera::m_updateFrame);
}

AfterImageCamera::AfterImageCamera() = default;
AfterImageCamera::~AfterImageCamera() = default;

void AfterImageCamera::OnDisable() {
    // Drops the trail, so the effect starts afresh. The texture also gets a new size only this
    // way.
    m_sourceLast.reset();
}

void AfterImageCamera::Apply(EffectPass& a_pass) {
    const int period = std::max(1, m_updateFrame);
    count = (count + 1) % period;
    // With m_updateFrame at 3, one call in three does the work.
    if (count != period - 1) return;

    if (m_sourceLast) {
        Shading blending(m_addMaterial.m_name);
        blending.SetFloat("_Blend", m_blend);
        a_pass.Overlay(a_pass.Source(), *m_sourceLast, &blending);
    } else {
        m_sourceLast =
            std::make_unique<RenderTexture>(glm::max(Screen::PictureSize() / std::max(1, m_intensity), Vec2i(1)));
        a_pass.Draw(a_pass.Source(), *m_sourceLast);
    }
    a_pass.Output(*m_sourceLast);
}
