#pragma once

#include <string>

#include "framework/Prelude.h"

namespace engine {
class Drawable;
}

/// Puts one picture of a figure into a colour group, so that all of the group can be tinted at once.
class RZT_CharaParts : public Component {
public:
    static void Describe(Fields<RZT_CharaParts>& a_fields);

    const std::string& ColorGroupName() const { return m_colorGroupName; }
    void SetSpriteMeshInstance(Drawable* a_instance);
    void SetColor(Color a_color);

private:
    Ref<Drawable> m_spriteMeshInstance;
    std::string m_colorGroupName;
};
