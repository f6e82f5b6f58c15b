/*
 * Holds a character id and a controller type for one entry card, and redraws the card when either
 * is set. OnStart takes the type from m_defaultControllerType, the controller button steps it on,
 * and SetCharaId replaces the character; all three end in Reflesh, which derives the texts, art,
 * colours and button state from the two fields. The default type also limits which types the
 * button can reach.
 */
#include "battle/select/UICharaSelectCard.h"

#include "battle/ui/Lookups.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

void UICharaSelectCard::Describe(Fields<UICharaSelectCard>& a_fields) {
    using Card = UICharaSelectCard;
    a_fields.Add("m_animator", &Card::m_animator);
    a_fields.Add("m_charaNameText", &Card::m_charaNameText).Required();
    a_fields.Add("m_charaImage", &Card::m_charaImage).Required();
    a_fields.Add("m_charaBaseImage", &Card::m_charaBaseImage).Required();
    a_fields.Add("m_controllerTypeText", &Card::m_controllerTypeText).Required();
    a_fields.Add("m_controllerButton", &Card::m_controllerButton);
    a_fields.Add("m_controllerImage", &Card::m_controllerImage).Required();
    a_fields.Add("m_controllerBaseImage", &Card::m_controllerBaseImage);
    a_fields.Add("m_changeButton", &Card::m_changeButton).Required();
    a_fields.Add("m_changeImage", &Card::m_changeImage).Required();
    a_fields.Add("m_changeBaseImage", &Card::m_changeBaseImage);
    a_fields.Add("m_baseImage", &Card::m_baseImage).Required();
    a_fields.Add("m_charaSpriteArray", &Card::m_charaSpriteArray);
    a_fields.Add("m_baseImageSpriteArray", &Card::m_baseImageSpriteArray);
    a_fields.Add("m_controllerButtonSpriteArray", &Card::m_controllerButtonSpriteArray);
    a_fields.Add("m_changeButtonSpriteArray", &Card::m_changeButtonSpriteArray);
    a_fields.Add("m_spriteColorArray", &Card::m_spriteColorArray);
    a_fields.Add("m_charaSelectCardArray", &Card::m_charaSelectCardArray);
    a_fields.Add("m_defaultControllerType", &Card::m_defaultControllerType);
    a_fields.Add("m_charaId", &Card::m_charaId);
    a_fields.Method("OnButtonController", &Card::OnButtonController);
    a_fields.Method("OnButtonChange", &Card::OnButtonChange);
}

engine::Animator* UICharaSelectCard::Animator() const {
    return m_animator;
}

void UICharaSelectCard::OnStart() {
    // Describe lists the default type and not the current one, so the current one gets its
    // starting value here.
    m_controllerType = m_defaultControllerType;
    Reflesh();
}

void UICharaSelectCard::SetCharaId(int a_charaId) {
    m_charaId = a_charaId;
    Reflesh();
}

void UICharaSelectCard::OnButtonController() {
    // A card that began as Player goes Player, Com, NoEntry and back to Player. One that began as
    // Com or NoEntry just swaps between those two, as the last branch sends its NoEntry to Com.
    if (m_controllerType == ControllerType::Com) {
        m_controllerType = ControllerType::NoEntry;
    } else if (m_controllerType == ControllerType::NoEntry && m_defaultControllerType == ControllerType::Player) {
        m_controllerType = ControllerType::Player;
    } else {
        m_controllerType = ControllerType::Com;
    }
    // Chosen after the step, so the sound fits the new type: leaving the game sounds like a
    // cancel.
    ui::PlayCue(m_controllerType == ControllerType::NoEntry ? "SE_CANCEL" : "SE_ENTER");
    Reflesh();
}

void UICharaSelectCard::OnButtonChange() {
    ui::PlayCue("SE_ENTER");
}

void UICharaSelectCard::Reflesh() {
    // The enum value is the index, so the order must follow ControllerType: Com is 1 and gives the
    // second text. A value outside the three makes at() throw.
    constexpr std::array kTypeTexts{"TXT_UI_CONTROLLER_PLAYER", "TXT_UI_CONTROLLER_COM", "TXT_UI_CONTROLLER_NO_ENTRY"};
    m_controllerTypeText->SetText(ui::TextOf(kTypeTexts.at(static_cast<std::size_t>(m_controllerType))));

    // NoEntry shares its art with Com; the colour and the hidden character tell them apart.
    const std::size_t look = m_controllerType == ControllerType::Player ? 1 : 0;
    m_controllerImage->SetArt(m_controllerButtonSpriteArray[look]);
    m_changeImage->SetArt(m_changeButtonSpriteArray[look]);
    m_baseImage->SetArt(m_baseImageSpriteArray[look]);

    const bool isTakingPart = m_controllerType != ControllerType::NoEntry;
    m_changeButton->SetInteractable(isTakingPart);
    m_changeImage->SetColor(m_spriteColorArray[isTakingPart ? 0 : 1]);
    // Reads back the colour set just above, so the two lines must keep their order.
    m_baseImage->SetColor(m_changeImage->GetColor());
    ShowCharacter(isTakingPart);
}

void UICharaSelectCard::ShowCharacter(bool a_isTakingPart) {
    m_charaNameText->SetText(LQM::UI::NumberedText("TXT_CHARA_FULLNAME_", m_charaId));
    m_charaImage->SetArt(LQM::UI::EntryAt(m_charaSpriteArray, m_charaId));
    m_charaBaseImage->SetArt(m_charaImage->Art());
    // Hides the name and both pictures when nobody plays the card. The id is kept, so the same
    // character comes back when the type changes again.
    ui::SetAllActive({m_charaNameText->GetNode(), m_charaImage->GetNode(), m_charaBaseImage->GetNode()},
                     a_isTakingPart);
}
