#pragma once

#include <string>

#include "framework/Prelude.h"

namespace engine {
class Material;
}

enum class KVO_Define_CharaFaceTex { Default, Disable, Shy_S, Shy_L, Blue };

/// The heroine's model.
class KVO_Chara : public Component {
public:
    static void Describe(Fields<KVO_Chara>& a_fields);

    // Each stores the item as the worn one, if there is such an item.
    void SetCostume(const std::string& a_itemName);
    void SetHairStyle(const std::string& a_itemName);
    void SetSilhouette(const std::string& a_itemName);

    void SetSilhouetteMode(bool a_isOn, Color a_color);
    void SetFaceTex(KVO_Define_CharaFaceTex a_faceTex) { m_faceTex = a_faceTex; }

private:
    Ref<Material> m_material;
    KVO_Define_CharaFaceTex m_faceTex = KVO_Define_CharaFaceTex::Default;
};
