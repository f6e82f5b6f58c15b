/*
 * Each update moves a texture offset by speed times frame time and hands it to the drawable's
 * material.
 */
#include "framework/util/KVO_MaterialOffsetScroll.h"

#include "engine/core/Clock.h"
#include "engine/graphics/Drawable.h"
#include "engine/graphics/Material.h"

using namespace engine;

void KVO_MaterialOffsetScroll::Describe(Fields<KVO_MaterialOffsetScroll>& a_fields) {
    a_fields.Add("m_renderer", &KVO_MaterialOffsetScroll::m_renderer);
    a_fields.Add("m_offsetSpeed", &KVO_MaterialOffsetScroll::m_offsetSpeed);
    a_fields.Add("m_offset", &KVO_MaterialOffsetScroll::m_offset);
}

void KVO_MaterialOffsetScroll::OnUpdate() {
    if (!m_renderer) return;
    // The offset advances even while no material is found, so one that appears later starts at the
    // current offset.
    m_offset += m_offsetSpeed * Clock::Delta();
    if (Material* material = m_renderer->FindMaterial()) material->SetTextureOffset(m_offset);
}
