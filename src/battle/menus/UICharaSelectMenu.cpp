/*
 * Lets the menu be accepted only while at least two cards have a controller type other than
 * NoEntry. The cards are polled in each frame, so a change on a card needs no notification.
 */
#include "battle/menus/UICharaSelectMenu.h"

#include "battle/select/UICharaSelectCard.h"
#include "battle/ui/UIButton.h"
#include "engine/widgets/Button.h"

namespace LQM::UI {

void UICharaSelectMenu::Describe(Fields<UICharaSelectMenu>& a_fields) {
    a_fields.Add("m_charaSelectCardArray", &UICharaSelectMenu::m_charaSelectCardArray);
    a_fields.Add("m_uiOKButton", &UICharaSelectMenu::m_uiOKButton).Required();
}

void UICharaSelectMenu::OnUpdate() {
    const bool isMatch = std::ranges::count_if(m_charaSelectCardArray, [](const Ref<UICharaSelectCard>& a_card) {
                             return a_card->CurrentControllerType() != UICharaSelectCard::ControllerType::NoEntry;
                         }) > 1;
    // The component and its inner button are switched together.
    m_uiOKButton->SetEnabled(isMatch);
    m_uiOKButton->Button()->SetInteractable(isMatch);
}

}  // namespace LQM::UI
