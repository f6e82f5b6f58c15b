#pragma once

#include "framework/Prelude.h"

namespace engine {
class Button;
}

namespace LQM::UI {

/// Sinks and shrinks a button's picture while the finger is down on it.
class UIButton : public Component {
public:
    static void Describe(Fields<UIButton>& a_fields);

    engine::Button* Button() const;

    void OnEnter() { m_isEnter = true; }
    void OnExit() { m_isEnter = false; }
    void OnButtonDown() { m_isPress = true; }
    void OnButtonUp() { m_isPress = false; }

    /// Connects the four above to the pointer. A subclass with a start of its own binds them in data.
    void OnStart() override;
    void OnUpdate() override;

private:
    Ref<engine::Button> m_button;
    Vec3 m_defaultPosition{0};
    /// Where the picture lies when it is fully pressed.
    Vec3 m_pressOffset{0};
    Vec3 m_defaultScale{1};
    Vec3 m_pressScale{1};
    float m_animTime = 0;
    float m_currentValue = 0;
    bool m_isEnter = false;
    bool m_isPress = false;
};

}  // namespace LQM::UI
