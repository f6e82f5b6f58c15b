/*
 * Writes a tint and its switch value to a material below its node, each time Apply is called.
 */
#include "battle/effects/LQM_MaskColorHandler.h"

#include "engine/graphics/Material.h"

void LQM_MaskColorHandler::Describe(Fields<LQM_MaskColorHandler>& a_fields) {
    a_fields.Add("m_renderer", &LQM_MaskColorHandler::m_renderer);
    a_fields.Add("m_color", &LQM_MaskColorHandler::m_color);
    a_fields.Add("m_maskOn", &LQM_MaskColorHandler::m_maskOn);
}

void LQM_MaskColorHandler::Apply(Color a_color, float a_maskOn) {
    // Inactive nodes are searched too, and a search that found nothing is repeated at the next
    // call.
    if (!m_renderer) m_renderer = GetNode()->GetBelow<Material>(Search::IncludeInactive);
    if (!m_renderer) return;
    m_renderer->SetColor("_MaskColor", a_color);
    m_renderer->SetFloat("_MaskOn", a_maskOn);
}
