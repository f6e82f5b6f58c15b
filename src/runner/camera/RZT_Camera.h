#pragma once

#include "framework/Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

/// Follows the runner at a fixed height, and closes in on her fully or half-way.
class RZT_Camera : public Component {
public:
    static void Describe(Fields<RZT_Camera>& a_fields);

    /// Fits the view to the screen and starts to follow.
    Task CoSetup(Node* a_target);
    bool IsZoom() const { return m_isZoom; }
    /// The speed also caps that of the following afterwards.
    void SetZoom(bool a_isZoom, float a_zoomSpeed);
    bool IsHalfZoom() const { return m_isHalfZoom; }
    void SetHalfZoom(bool a_isHalfZoom);

    void OnStep() override;

private:
    /// The camera's next place, for the target's place at the depth that it is followed from.
    Vec3 StepTowards(Vec3 a_target);

    Ref<Camera> m_camera;
    Vec3 m_offset{0};
    float m_defaultSize = 20;
    float m_defaultAspect = 1.77777f;
    Ref<Camera> m_cameraFront;
    bool m_isZoom = false;
    bool m_isHalfZoom = false;
    float m_zoomSpeed = 1;
    float m_halfZoomSpeed = 1;
    Vec3 m_zoomOffset{0};
    Vec3 m_halfZoomOffset{0};

    Ref<Node> m_target;
    Vec3 m_basePosition{0};
    Vec3 m_halfZoomBasePosition{0};
    float m_halfZoomTime = 0;
    float m_currentZoomSpeed = 0;
};
