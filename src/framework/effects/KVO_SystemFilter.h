#pragma once

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}

/// Dims the system UI below the windows, easing in and out. The component is enabled only while it eases.
class KVO_SystemFilter : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_SystemFilter>& a_fields);

    void Activate();
    void Deactivate();
    void SetActive(bool a_active);
    bool IsActive() const { return m_active; }

    void OnLateUpdate() override;

private:
    engine::Ref<engine::Sprite> m_filter;
    engine::Ref<engine::Node> m_filterAlpha;
    float m_filterValue = 0.5f;
    float m_filterSpeed = 3;
    bool m_active = false;
};
