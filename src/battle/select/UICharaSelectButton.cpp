/*
 * Shows one character's portrait and reports a click with that character's id. The owner calls
 * Setup for the id and the locked state, and hands over the callback separately.
 */
#include "battle/select/UICharaSelectButton.h"

#include "battle/ui/Lookups.h"
#include "engine/graphics/Sprite.h"
#include "engine/widgets/Button.h"

namespace LQM::UI {

void UICharaSelectButton::Describe(Fields<UICharaSelectButton>& a_fields) {
    a_fields.Add("m_charaSpriteArray", &UICharaSelectButton::m_charaSpriteArray);
    a_fields.Add("m_uiButton", &UICharaSelectButton::m_uiButton).Required();
    a_fields.Add("m_baseImage", &UICharaSelectButton::m_baseImage).Required();
    a_fields.Add("m_charaImage", &UICharaSelectButton::m_charaImage).Required();
    a_fields.Add("m_charaBaseImage", &UICharaSelectButton::m_charaBaseImage).Required();
    a_fields.Add("m_disableFilterImage", &UICharaSelectButton::m_disableFilterImage).Required();
    a_fields.Add("m_imageColorArray", &UICharaSelectButton::m_imageColorArray);
    a_fields.Method("OnButton", &UICharaSelectButton::OnButton);
}

void UICharaSelectButton::Setup(int a_charaId, bool a_enabled) {
    m_charaId = a_charaId;
    m_charaImage->SetArt(EntryAt(m_charaSpriteArray, a_charaId));
    // Copies from the first image, so it has to come after the line above.
    m_charaBaseImage->SetArt(m_charaImage->Art());
    m_uiButton->SetInteractable(a_enabled);
    // The filter covers the portrait exactly when the button cannot be pressed.
    m_disableFilterImage->GetNode()->SetActive(!a_enabled);
}

void UICharaSelectButton::SetBlink(bool a_isChosen) {
    m_baseImage->SetColor(m_imageColorArray[a_isChosen ? 0 : 1]);
}

void UICharaSelectButton::OnButton() {
    ui::PlayCue("SE_ENTER");
    // Calling an empty std::function throws, so without a callback a click just plays the sound.
    if (m_onButtonFunc) m_onButtonFunc(m_charaId);
}

}  // namespace LQM::UI
