#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

/// Shifts a button's caption while the button is held down.
class PressedLabel {
public:
    /// Takes the label's present position as its resting one. Null is allowed.
    void Attach(const engine::Label* a_label, engine::Vec3 a_offset);
    void SetPressed(bool a_isPressed);

private:
    engine::Ref<engine::Node> m_node;
    engine::Vec3 m_initialPosition{0};
    engine::Vec3 m_offset{0};
    bool m_isPressed = false;
};
