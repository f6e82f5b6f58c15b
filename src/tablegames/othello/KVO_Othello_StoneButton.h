#pragma once

#include <string_view>

#include "framework/Prelude.h"

namespace engine {
class Animator;
class Label;
class Sprite;
class Tween;
}  // namespace engine

class KVO_UIButton;

/// One cell of the Othello board: its button, its stone and the marker of a legal move.
class KVO_Othello_StoneButton : public Component {
public:
    static void Describe(Fields<KVO_Othello_StoneButton>& a_fields);

    void SetPutable(bool a_enabled);
    bool IsPutable() const { return m_isPutable; }
    /// The stone drops onto a free cell, and turns over on a taken one. An empty name shows none.
    void ShowStone(std::string_view a_spriteName);
    void SetLabelText(std::string_view /*a_text*/) {}

    Sprite* UISprite() const;
    KVO_UIButton* UIButton() const;

private:
    Ref<KVO_UIButton> m_button;
    Ref<Sprite> m_sprite;
    /// Shows the old colour for the first half of a turn.
    Ref<Sprite> m_undersideSprite;
    Ref<Animator> m_animator;
    Ref<Tween> m_flashBoard;
    Ref<Label> m_uiPriority;
    bool m_isPutable = false;
};
