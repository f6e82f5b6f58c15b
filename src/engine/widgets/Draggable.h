#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/PointerListener.h"

namespace engine {

/// Lets the finger carry its node. The other listeners on the node hear when the drag starts and ends.
class Draggable : public Component, public PointerListener {
public:
    static void Describe(Fields<Draggable>&) {}

    bool IsDragging() const { return m_grip.has_value(); }

    void OnCreate() override;
    void OnDisable() override { m_grip.reset(); }
    bool TakesDrags() const override { return true; }
    void OnDragStart() override;
    void OnDrag() override;
    void OnDragEnd() override { m_grip.reset(); }

private:
    /// The point of the node, in its own coordinates, that stays under the finger.
    std::optional<Vec2> m_grip;
};

}  // namespace engine
