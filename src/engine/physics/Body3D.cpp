/*
 * Names the fields that a 3D body adds to those of Body, and picks World3D as the world that
 * Body's code reports to.
 */
#include "engine/physics/Body3D.h"

#include "engine/core/Fields.h"
#include "engine/core/RunLocal.h"
#include "engine/physics/World3D.h"

namespace engine {

void Body3D::Describe(Fields<Body3D>& a_fields) {
    a_fields.Inherit<Body>();
    a_fields.Add("freezePosition", &Body3D::m_frozenPosition);
    a_fields.Add("freezeRotation", &Body3D::m_frozenRotation);
    a_fields.Add("continuous", &Body3D::m_isContinuous);
}

PhysicsWorld& Body3D::OwnWorld() const {
    return RunLocal<World3D>();
}

}  // namespace engine
