/*
 * Moves the node in every late update to a chosen point of the camera's screen rectangle, so it
 * follows changes of the view, the camera or its parents.
 */
#include "engine/widgets/Anchor.h"

#include "engine/core/Node.h"
#include "engine/graphics/Camera.h"
#include "engine/input/NodeSpace.h"

namespace engine {

void Anchor::Describe(Fields<Anchor>& a_fields) {
    a_fields.Add("point", &Anchor::m_point);
    a_fields.Add("offset", &Anchor::m_offset);
    a_fields.Add("camera", &Anchor::m_camera);
}

void Anchor::SetCamera(Camera* a_camera) {
    m_camera = a_camera;
}

void Anchor::OnLateUpdate() {
    Node& node = *GetNode();
    const Camera* camera = m_camera ? m_camera.Ptr() : Camera::For(node);
    if (!camera) return;
    const Rect view = camera->ScreenRect();
    // The place comes back in the node's own coordinates, so LocalToWorld has to turn it into a
    // world position. Without a result the node stays where it was.
    if (const std::optional<Vec2> place = ScreenToNode(*camera, node, view.m_min + view.m_size * m_point + m_offset)) {
        node.SetWorldPosition(node.LocalToWorld(Vec3(*place, 0)));
    }
}

}  // namespace engine
