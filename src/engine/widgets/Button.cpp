/*
 * Derives the button's look from three flags: whether it is interactable, held, and under the
 * pointer. The pointer messages and OnDisable go through SetHeld, which stores the flags and calls
 * Retint; SetInteractable and field changes call Retint as well. Clicks take a separate path to
 * the callback list.
 */
#include "engine/widgets/Button.h"

#include "engine/core/Node.h"
#include "engine/graphics/Drawable.h"
#include "engine/input/HitArea.h"

namespace engine {

void Button::Describe(Fields<Button>& a_fields) {
    a_fields.Add("interactable", &Button::m_isInteractable);
    a_fields.Add("target", &Button::m_target);
    a_fields.Add("pressedTint", &Button::m_pressedTint);
    a_fields.Add("disabledTint", &Button::m_disabledTint);
    a_fields.Add("onClick", &Button::m_clicked);
    a_fields.Method("SetInteractable", &Button::SetInteractable);
}

Button::State Button::GetState() const {
    if (!m_isInteractable) return State::Disabled;
    // A finger that slides off while held shows Normal, and Pressed again when it slides back,
    // because the held flag outlasts the drag out.
    return m_isHeld && m_isUnderPointer ? State::Pressed : State::Normal;
}

void Button::SetInteractable(bool a_isInteractable) {
    if (std::exchange(m_isInteractable, a_isInteractable) != a_isInteractable) Retint();
}

Drawable* Button::Target() const {
    return m_target ? m_target.Ptr() : GetNode()->GetBelow<Drawable>();
}

void Button::OnCreate() {
    HitArea::On(*GetNode());
}

void Button::OnClick() {
    if (m_isInteractable) m_clicked.Run(*this);
}

void Button::SetHeld(bool a_isHeld, bool a_isUnderPointer) {
    m_isHeld = a_isHeld;
    m_isUnderPointer = a_isUnderPointer;
    Retint();
}

void Button::Retint() {
    // Stores the drawable that was found, so the nodes are searched only while no target is set.
    m_target = Target();
    if (!m_target) return;
    switch (GetState()) {
        case State::Normal: m_target->SetTint(Color::White()); break;
        case State::Pressed: m_target->SetTint(m_pressedTint); break;
        case State::Disabled: m_target->SetTint(m_disabledTint); break;
    }
}

}  // namespace engine
