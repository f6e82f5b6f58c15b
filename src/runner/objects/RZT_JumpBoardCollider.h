#pragma once

#include "runner/objects/RZT_JumpBoard.h"

/// Hands the contacts of its collider to the jump board above it.
class RZT_JumpBoardCollider : public Component, public ContactListener2D {
public:
    void OnStart() override { m_jumpBoard = GetNode()->GetAbove<RZT_JumpBoard>(); }
    void OnContactStay(const Contact2D& a_contact) override { m_jumpBoard->Touch(a_contact); }

private:
    Ref<RZT_JumpBoard> m_jumpBoard;
};
