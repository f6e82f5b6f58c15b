#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
}

namespace LQM::UI {

/// The marker of the point that the player steers to. Its parent's origin is the bottom left of the screen.
class UIMouseCursor : public Component {
public:
    static void Describe(Fields<UIMouseCursor>& a_fields);

    /// A screen point; while it chases the pointer, the distance from it.
    void SetOffsetPosition(Vec2 a_pos) { m_offsetPosition = a_pos; }
    void SetEnableMouseCursorChase(bool a_enabled) { m_enableMouseCursorChase = a_enabled; }
    /// The system's pointer is hidden while the marker shows.
    void SetEnableDisplay(bool a_enabled);
    bool IsDisplayed() const;
    void UpdateAspectCheck();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    bool m_isAlwaysAspectCheck = false;
    Ref<Sprite> m_image;
    /// Stands in for the hidden pointer, so that a mouse can still find the buttons.
    Ref<Node> m_hand;
    Vec2 m_offsetPosition{0};
    bool m_enableMouseCursorChase = true;
    Vec2 m_resolusionScale{1};
};

}  // namespace LQM::UI
