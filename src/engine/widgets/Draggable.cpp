/*
 * Moves the node with the pointer by keeping the point gripped at the press under it.
 */
#include "engine/widgets/Draggable.h"

#include "engine/core/Node.h"
#include "engine/input/HitArea.h"
#include "engine/input/PointerRouter.h"

namespace engine {

void Draggable::OnCreate() {
    HitArea::On(*GetNode());
}

void Draggable::OnDragStart() {
    m_grip = PointerRouter::Shared().PressIn(*GetNode());
}

void Draggable::OnDrag() {
    Node& node = *GetNode();
    const std::optional<Vec2> pointer = PointerRouter::PointerIn(node);
    // Both points are in node coordinates, so their difference is how far the node must still
    // move, measured from its own origin.
    if (m_grip && pointer) node.SetWorldPosition(node.LocalToWorld(Vec3(*pointer - *m_grip, 0)));
}

}  // namespace engine
