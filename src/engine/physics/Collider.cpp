/*
 * Keeps a collider in its physics world while it is enabled, and reports changes to the world that
 * OwnWorld picks.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider::Describe(Fields<Collider>& a_fields) {
    a_fields.Add("trigger", &Collider::m_isTrigger);
}

void Collider::SetTrigger(bool a_isTrigger) {
    m_isTrigger = a_isTrigger;
    // Reported even when the value is the same, unlike Body's setters.
    NoteChange();
}

void Collider::OnEnable() {
    WatchNode();
    OwnWorld().Add(*this);
}

void Collider::OnDisable() {
    OwnWorld().Remove(*this);
}

void Collider::NoteChange() {
    if (IsLive()) OwnWorld().NoteChange(*this);
}

}  // namespace engine
