/*
 * Sets the motion of a 2D body and reports changes to World2D through Change, while a sleep
 * request is kept beside the velocities.
 */
#include "engine/physics/Body2D.h"

#include "engine/core/Fields.h"
#include "engine/core/RunLocal.h"
#include "engine/physics/World2D.h"

namespace engine {

void Body2D::Describe(Fields<Body2D>& a_fields) {
    a_fields.Inherit<Body>();
    a_fields.Add("freezeRotation", &Body2D::m_isRotationFrozen);
}

void Body2D::SetVelocity(Vec2 a_velocity) {
    // Withdrawn before Change reports the new velocity. Zero leaves the request standing, so
    // setting a resting body to zero again does not wake it.
    if (a_velocity != Vec2(0.0f)) m_isSleepRequested = false;
    Change(m_velocity, a_velocity);
}

void Body2D::SetAngularVelocity(float a_degreesPerSecond) {
    if (a_degreesPerSecond != 0.0f) m_isSleepRequested = false;
    Change(m_angularVelocity, a_degreesPerSecond);
}

void Body2D::Sleep() {
    SetVelocity(Vec2(0.0f));
    SetAngularVelocity(0.0f);
    Change(m_isSleepRequested, true);
}

PhysicsWorld& Body2D::OwnWorld() const {
    return RunLocal<World2D>();
}

}  // namespace engine
