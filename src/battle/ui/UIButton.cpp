/*
 * Eases a button's picture between a resting pose and a pressed pose. The pointer handlers only
 * set two flags, and OnUpdate() turns them into one progress value from 0 to 1 that drives
 * position and scale together.
 */
#include "battle/ui/UIButton.h"

#include "engine/graphics/Drawable.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PointerEvents.h"

namespace LQM::UI {

void UIButton::Describe(Fields<UIButton>& a_fields) {
    a_fields.Add("m_button", &UIButton::m_button);
    a_fields.Add("m_defaultPosition", &UIButton::m_defaultPosition);
    a_fields.Add("m_pressOffset", &UIButton::m_pressOffset);
    a_fields.Add("m_defaultScale", &UIButton::m_defaultScale);
    a_fields.Add("m_pressScale", &UIButton::m_pressScale);
    a_fields.Add("m_animTime", &UIButton::m_animTime);
    a_fields.Method("OnEnter", &UIButton::OnEnter);
    a_fields.Method("OnExit", &UIButton::OnExit);
    a_fields.Method("OnButtonDown", &UIButton::OnButtonDown);
    a_fields.Method("OnButtonUp", &UIButton::OnButtonUp);
}

// Falls back to a lookup on the node, so it also answers before OnStart() has filled m_button.
engine::Button* UIButton::Button() const {
    return m_button ? m_button.Ptr() : GetNode()->Get<engine::Button>();
}

void UIButton::OnStart() {
    m_button = Button();
    PointerEvents* events = GetNode()->Add<PointerEvents>();
    events->Entered().Add(this, &UIButton::OnEnter);
    events->Exited().Add(this, &UIButton::OnExit);
    events->Pressed().Add(this, &UIButton::OnButtonDown);
    events->Released().Add(this, &UIButton::OnButtonUp);
}

void UIButton::OnUpdate() {
    if (!m_button) return;
    // A disabled button forgets its press, so the picture eases back and stays up until new
    // pointer events arrive.
    if (!m_button->IsEnabled() || !m_button->IsInteractable()) m_isEnter = m_isPress = false;
    // With an m_animTime of 0.1 and a frame of 0.02 seconds the step is 0.2, so a full press takes
    // five frames; a time of 0 gets there in one.
    const float step = m_animTime > 0 ? Clock::Delta() / m_animTime : 1;
    m_currentValue = Clamp01(m_currentValue + (m_isEnter && m_isPress ? step : -step));

    const Drawable* picture = m_button->Target();
    if (!picture) return;
    // m_pressOffset is the end position itself, not a distance added to m_defaultPosition.
    picture->GetNode()->SetLocalPosition(Lerp(m_defaultPosition, m_pressOffset, m_currentValue));
    picture->GetNode()->SetLocalScale(Lerp(m_defaultScale, m_pressScale, m_currentValue));
}

}  // namespace LQM::UI
