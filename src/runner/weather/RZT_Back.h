#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}  // namespace engine

/// Fades the background between its own colour, the storm's, and that of fair weather.
class RZT_Back : public Component {
public:
    static void Describe(Fields<RZT_Back>& a_fields);

    /// Clears up.
    void End();
    /// Is clear at once.
    void EndMoment();
    /// Clouds over.
    void Thunder();

    void OnCreate() override;
    void OnUpdate() override;

private:
    Ref<Sprite> m_spriteRenderer;
    Color m_endColor;
    float m_endTime = 1;
    float m_endBackTime = 1;

    Color m_defaultColor;
    bool m_isEnd = false;
    bool m_isEndBack = false;
    float m_endStartTime = 0;
};
