#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
}

/// The line of the character pop-up that names the arts in one slot.
class UICharaSelectArtsItem : public Component {
public:
    static void Describe(Fields<UICharaSelectArtsItem>& a_fields);

    void SetupArts(int a_artsId);
    void SetupSpecial(int a_specialId);

private:
    Ref<Label> m_nameText;
    Ref<Label> m_rareRankText;
};
