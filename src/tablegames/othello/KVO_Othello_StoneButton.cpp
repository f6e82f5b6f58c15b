/*
 * Marks a board cell as playable with a flashing tween, and swaps its stone sprites while picking
 * the animation that suits the change.
 */
#include "tablegames/othello/KVO_Othello_StoneButton.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Tween.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "ui/controls/KVO_UIButton.h"

void KVO_Othello_StoneButton::Describe(Fields<KVO_Othello_StoneButton>& a_fields) {
    using Self = KVO_Othello_StoneButton;
    a_fields.Add("m_button", &Self::m_button).Required();
    a_fields.Add("m_sprite", &Self::m_sprite).Required();
    a_fields.Add("m_undersideSprite", &Self::m_undersideSprite).Required();
    a_fields.Add("m_animator", &Self::m_animator).Required();
    a_fields.Add("m_flashBoard", &Self::m_flashBoard).Required();
    a_fields.Add("m_uiPriority", &Self::m_uiPriority);
}

void KVO_Othello_StoneButton::SetPutable(bool a_enabled) {
    m_flashBoard->GetNode()->SetActive(a_enabled);
    // Puts the flash back to its start, so a marker shown again does not go on from where it
    // stopped.
    m_flashBoard->SetFactor(0);
    m_isPutable = a_enabled;
    // The label is the one field not marked Required, so it may be unset.
    if (m_uiPriority) m_uiPriority->SetText("");
}

void KVO_Othello_StoneButton::ShowStone(std::string_view a_spriteName) {
    // The old art is read here and on the next line, before SetArt replaces it; later, every named
    // stone would look like a turn.
    const bool wasTaken = static_cast<bool>(m_sprite->Art());
    m_undersideSprite->SetArt(m_sprite->Art());
    m_sprite->SetArt(a_spriteName);
    if (!a_spriteName.empty()) m_animator->SetTrigger(wasTaken ? "Turn" : "Drop");
}

Sprite* KVO_Othello_StoneButton::UISprite() const {
    return m_sprite;
}

KVO_UIButton* KVO_Othello_StoneButton::UIButton() const {
    return m_button;
}
