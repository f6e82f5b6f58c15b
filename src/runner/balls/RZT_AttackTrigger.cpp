/*
 * Relays each overlap to the live listeners on the parent node, in the order of its components.
 */
#include "runner/balls/RZT_AttackTrigger.h"

#include "engine/physics/Collider2D.h"

void RZT_AttackTrigger::Describe(Fields<RZT_AttackTrigger>& a_fields) {
    a_fields.Add("m_parent", &RZT_AttackTrigger::m_parent);
}

void RZT_AttackTrigger::OnStart() {
    // A parent set through the fields takes precedence over the node's own.
    if (!m_parent) m_parent = GetNode()->Parent();
}

void RZT_AttackTrigger::Forward(void (OverlapListener2D::*a_event)(Collider2D&), Collider2D& a_other) const {
    if (!m_parent) return;
    for (const auto& component : m_parent->Components()) {
        auto* listener = dynamic_cast<OverlapListener2D*>(component.get());
        // The member pointer still dispatches virtually, so the listener's own override runs.
        if (listener && component->IsLive()) (listener->*a_event)(a_other);
    }
}
