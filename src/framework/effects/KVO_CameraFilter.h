#pragma once

#include "engine/core/Node.h"

namespace engine {
class BlurEffect;
class Camera;
class Sprite;
}  // namespace engine

/// Dims or blurs the scene behind a modal window, on a camera of its own. The component is enabled only while it eases.
class KVO_CameraFilter : public engine::Component {
public:
    enum class Type { HalfBlack, Blur };

    static void Describe(engine::Fields<KVO_CameraFilter>& a_fields);

    void Activate(Type a_type);
    void Deactivate();
    /// Does nothing when the filter is in that state already, whatever the type.
    void SetActive(bool a_active, Type a_type);
    bool IsActive() const { return m_active; }

    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool EaseBlur(bool a_isOn);

    engine::Ref<engine::Camera> m_camera;
    engine::Ref<engine::BlurEffect> m_blur;
    float m_blurSize = 3;
    float m_duration = 0.1f;
    engine::Ref<engine::Sprite> m_filter;
    engine::Ref<engine::Node> m_filterAlpha;
    float m_filterValue = 0.5f;
    float m_filterSpeed = 3;
    Type m_type = Type::HalfBlack;
    bool m_active = false;
};
