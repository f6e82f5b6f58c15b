/*
 * Sorts pointer messages into five callback lists. Enter and exit are derived from presses,
 * releases, drags and switching off, which all meet in SetInside.
 */
#include "engine/widgets/PointerEvents.h"

#include "engine/core/Node.h"
#include "engine/input/HitArea.h"

namespace engine {

void PointerEvents::Describe(Fields<PointerEvents>& a_fields) {
    a_fields.Add("onPress", &PointerEvents::m_pressed);
    a_fields.Add("onRelease", &PointerEvents::m_released);
    a_fields.Add("onClick", &PointerEvents::m_clicked);
    a_fields.Add("onEnter", &PointerEvents::m_entered);
    a_fields.Add("onExit", &PointerEvents::m_exited);
}

void PointerEvents::OnCreate() {
    HitArea::On(*GetNode());
}

void PointerEvents::OnCheck() {
    for (const Callbacks* list : {&m_pressed, &m_released, &m_clicked, &m_entered, &m_exited}) list->Check(*this);
}

void PointerEvents::OnPress(bool a_isDown) {
    // Comes first, so enter runs before press, and exit before release.
    SetInside(a_isDown);
    (a_isDown ? m_pressed : m_released).Run(*this);
}

void PointerEvents::SetInside(bool a_isInside) {
    // Runs a list only when the flag changes: a finger that slid off and then lifts reports one
    // exit, not two. The flag is set before the list runs.
    if (std::exchange(m_isInside, a_isInside) != a_isInside) (a_isInside ? m_entered : m_exited).Run(*this);
}

}  // namespace engine
