/*
 * Places the marker, and the optional hand, in coordinates corrected for the screen's aspect.
 * UpdateAspectCheck() derives the correction, and OnLateUpdate() applies it to the pointer and the
 * offset each frame.
 */
#include "battle/ui/UIMouseCursor.h"

#include "engine/graphics/Screen.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Input.h"

namespace LQM::UI {

void UIMouseCursor::Describe(Fields<UIMouseCursor>& a_fields) {
    a_fields.Add("m_isAlwaysAspectCheck", &UIMouseCursor::m_isAlwaysAspectCheck);
    a_fields.Add("m_hand", &UIMouseCursor::m_hand);
}

void UIMouseCursor::OnCreate() {
    // The search includes inactive nodes, so a marker that starts hidden is still found.
    m_image = GetNode()->GetBelow<Sprite>(Search::IncludeInactive);
    UpdateAspectCheck();
}

void UIMouseCursor::SetEnableDisplay(bool a_enabled) {
    m_image->GetNode()->SetActive(a_enabled);
    if (m_hand) m_hand->SetActive(a_enabled);
    Screen::SetPointerVisible(!a_enabled);
}

bool UIMouseCursor::IsDisplayed() const {
    return m_image->GetNode()->IsActive();
}

void UIMouseCursor::UpdateAspectCheck() {
    constexpr float kReferenceAspect = 750.0f / 1334;
    const float stretch = Screen::Aspect() / kReferenceAspect;
    // Only the axis that exceeds the reference grows: an aspect of 0.75 gives about (1.33, 1), and
    // one of 0.45 about (1, 1.25).
    m_resolusionScale = stretch < 1 ? Vec2(1, 1 / stretch) : Vec2(stretch, 1);
}

// Late, so that it shows this frame's steering.
void UIMouseCursor::OnLateUpdate() {
    if (m_isAlwaysAspectCheck) UpdateAspectCheck();
    const Vec2 pointer = Input::PointerPosition();
    const Vec2 point = m_enableMouseCursorChase ? pointer + m_offsetPosition : m_offsetPosition;
    GetNode()->SetLocalPosition(Vec3(point * m_resolusionScale, 0));
    // The hand ignores both the offset and the chase setting.
    if (m_hand) m_hand->SetLocalPosition(Vec3(pointer * m_resolusionScale, 0));
}

}  // namespace LQM::UI
