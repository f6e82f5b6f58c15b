#include "ui/windows/InputBlock.h"

#include "engine/graphics/SortGroup.h"
#include "ui/windows/KVO_UIWindow.h"
#include "ui/windows/WindowStack.h"

void InputBlock::OnCreate() {
    m_restingOrder = GetNode()->Get<SortGroup>()->Order();
}

void InputBlock::OnDisable() {
    WindowStack::Shared().OnBlockLowered();
}

void InputBlock::Lift(int a_order) {
    GetNode()->Get<SortGroup>()->SetOrder(a_order);
}

void InputBlock::Settle() {
    Lift(m_restingOrder);
}

void InputBlock::OnPress(bool a_isDown) {
    // The release goes to the window that had the press, never to one that has opened since.
    if (a_isDown) m_pressedWindow = WindowStack::Shared().Top();
    if (m_pressedWindow && (a_isDown || m_pressedWindow->IsFixed())) m_pressedWindow->OnPress(a_isDown);
}
