/*
 * Binds a cell's button and animator, both required in the described data, and hands them out
 * through read-only accessors; what the mark shows is decided by the callers.
 */
#include "tablegames/tictactoe/KVO_TicTacToe_SignButton.h"

#include "engine/animation/Animator.h"
#include "ui/controls/KVO_UIButton.h"

void KVO_TicTacToe_SignButton::Describe(Fields<KVO_TicTacToe_SignButton>& a_fields) {
    a_fields.Add("m_uiButton", &KVO_TicTacToe_SignButton::m_uiButton).Required();
    a_fields.Add("m_animator", &KVO_TicTacToe_SignButton::m_animator).Required();
}

KVO_UIButton* KVO_TicTacToe_SignButton::UIButton() const {
    return m_uiButton;
}

engine::Animator* KVO_TicTacToe_SignButton::Animator() const {
    return m_animator;
}
