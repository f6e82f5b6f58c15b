#pragma once

#include "framework/Prelude.h"

class UICharaSelectCard;

namespace LQM::UI {

class UIButton;

/// A set of entry cards, which can be accepted once two or more take part.
class UICharaSelectMenu : public Component {
public:
    static void Describe(Fields<UICharaSelectMenu>& a_fields);

    const std::vector<Ref<UICharaSelectCard>>& Chara() const { return m_charaSelectCardArray; }

    void OnUpdate() override;

private:
    std::vector<Ref<UICharaSelectCard>> m_charaSelectCardArray;
    Ref<UIButton> m_uiOKButton;
};

}  // namespace LQM::UI
