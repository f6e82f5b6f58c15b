/*
 * Names a drawable's fields and settles its material, where one named on the drawable wins over
 * those found on the nodes.
 */
#include "engine/graphics/Drawable.h"

#include "engine/core/Fields.h"
#include "engine/core/Node.h"
#include "engine/graphics/Material.h"

namespace engine {

void Drawable::Describe(Fields<Drawable>& a_fields) {
    a_fields.Add("color", &Drawable::m_color);
    a_fields.Add("order", &Drawable::m_order);
    a_fields.Add("blend", &Drawable::m_blend);
    a_fields.Add("material", &Drawable::m_material);
}

Material* Drawable::FindMaterial() const {
    return m_material ? m_material.Ptr() : GetNode()->GetAbove<Material>();
}

// Null when none is named; DrawList then fills in the material it carries down the tree.
Material* Drawable::NamedMaterial() const {
    return m_material;
}

void Drawable::SetMaterial(Material* a_material) {
    m_material = a_material;
}

}  // namespace engine
