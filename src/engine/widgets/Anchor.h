#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;

/// Holds its node at a point of a camera's view.
class Anchor : public Component {
public:
    static void Describe(Fields<Anchor>& a_fields);

    /// With none, the camera that shows the node is used.
    void SetCamera(Camera* a_camera);

    void OnLateUpdate() override;

private:
    Ref<Camera> m_camera;
    /// 0..1 from the bottom left of the view.
    Vec2 m_point{0.5f, 0.5f};
    /// In reference pixels.
    Vec2 m_offset{0};
};

}  // namespace engine
