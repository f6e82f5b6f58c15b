/*
 * Holds one picture and passes colours on to it. After the picture is swapped, later colours go to
 * the new one.
 */
#include "meta/heroine/dressing/RZT_CharaParts.h"

#include "engine/graphics/Drawable.h"

void RZT_CharaParts::Describe(Fields<RZT_CharaParts>& a_fields) {
    a_fields.Add("m_spriteMeshInstance", &RZT_CharaParts::m_spriteMeshInstance).Required();
    a_fields.Add("m_colorGroupName", &RZT_CharaParts::m_colorGroupName);
}

void RZT_CharaParts::SetSpriteMeshInstance(Drawable* a_instance) {
    m_spriteMeshInstance = a_instance;
}

void RZT_CharaParts::SetColor(Color a_color) {
    m_spriteMeshInstance->SetColor(a_color);
}
