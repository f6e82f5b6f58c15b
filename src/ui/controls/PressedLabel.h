#pragma once

#include "framework/Prelude.h"

namespace engine {
class Label;
}  // namespace engine

/// Shifts a button's caption while the button is held down.
class PressedLabel {
public:
    /// Takes the label's present position as its resting one. Null is allowed.
    void Attach(const Label* a_label, Vec3 a_offset);
    void SetPressed(bool a_isPressed);

private:
    Ref<Node> m_node;
    Vec3 m_initialPosition{0};
    Vec3 m_offset{0};
    bool m_isPressed = false;
};
