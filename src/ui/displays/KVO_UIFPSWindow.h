#pragma once

#include "ui/controls/KVO_UIObject.h"

namespace engine {
class Label;
}  // namespace engine

/// Shows the mean frame rate of the last second, measured in game time.
class KVO_UIFPSWindow : public KVO_UIObject {
public:
    static void Describe(Fields<KVO_UIFPSWindow>& a_fields);

    void OnUpdate() override;

private:
    Ref<Label> m_valueLabel;
    int m_frameCount = 0;
    float m_totalFPS = 0;
    float m_deltaCount = 0;
};
