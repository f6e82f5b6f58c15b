/*
 * Moves a caption between two fixed positions, resting and resting plus offset, so repeated
 * presses do not add up.
 */
#include "ui/controls/PressedLabel.h"

#include "engine/text/Label.h"

void PressedLabel::Attach(const Label* a_label, Vec3 a_offset) {
    if (!a_label) return;
    m_node = a_label->GetNode();
    m_initialPosition = m_node->LocalPosition();
    m_offset = a_offset;
}

void PressedLabel::SetPressed(bool a_isPressed) {
    // Stores the state even without a node, and moves the node only on a change.
    if (std::exchange(m_isPressed, a_isPressed) == a_isPressed || !m_node) return;
    m_node->SetLocalPosition(a_isPressed ? m_initialPosition + m_offset : m_initialPosition);
}
