/*
 * Adds a body to its physics world when it is enabled, removes it when disabled and reports
 * changes in between. The virtual OwnWorld lets 2D and 3D bodies share this.
 */
#include "engine/physics/Body.h"

#include "engine/core/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Body::Describe(Fields<Body>& a_fields) {
    a_fields.Add("mass", &Body::m_mass);
    a_fields.Add("drag", &Body::m_drag);
    a_fields.Add("angularDrag", &Body::m_angularDrag);
    a_fields.Add("gravityScale", &Body::m_gravityScale);
    a_fields.Add("kinematic", &Body::m_isKinematic);
}

void Body::OnEnable() {
    WatchNode();
    OwnWorld().Add(*this);
}

void Body::OnDisable() {
    OwnWorld().Remove(*this);
}

void Body::NoteChange() {
    // A body that is not live goes unreported; OnEnable adds it later with the values it has by
    // then.
    if (IsLive()) OwnWorld().NoteChange(*this);
}

}  // namespace engine
