#pragma once

#include "framework/Prelude.h"

namespace engine {
class Animator;
}  // namespace engine

class KVO_UIButton;

/// One cell of the tic-tac-toe board: its button, and the animator that draws its mark ("IsOpen", "Maru", "Batsu").
/// The animator moves only the look below the button, so hiding a mark never switches the button, or the move that
/// runs in its task, off.
class KVO_TicTacToe_SignButton : public Component {
public:
    static void Describe(Fields<KVO_TicTacToe_SignButton>& a_fields);

    KVO_UIButton* UIButton() const;
    engine::Animator* Animator() const;

private:
    Ref<KVO_UIButton> m_uiButton;
    Ref<engine::Animator> m_animator;
};
