/*
 * Drives a physics body from a velocity of its own. Setup adds the body and copies the settings
 * into it; each ExecUpdate then works gravity, friction and acceleration into the stored velocity
 * and overwrites the body's with the result, never reading it back. Before Setup a step does
 * nothing. Gravity, friction and mass are read from the owner's settings anew in each step, while
 * the others are applied once.
 */
#include "battle/objects/LQM_Rigidbody.h"

#include "engine/physics/Body3D.h"

namespace LQM {
namespace {

constexpr float kFrictionRate = 60;

}  // namespace

void RigidbodyContext::Describe(Fields<RigidbodyContext>& a_fields) {
    a_fields.Add("m_isUseGravity", &RigidbodyContext::m_isUseGravity);
    a_fields.Add("m_gravityScale", &RigidbodyContext::m_gravityScale);
    a_fields.Add("m_friction", &RigidbodyContext::m_friction);
    a_fields.Add("m_mass", &RigidbodyContext::m_mass);
    a_fields.Add("m_drag", &RigidbodyContext::m_drag);
    a_fields.Add("m_angularDrag", &RigidbodyContext::m_angularDrag);
    a_fields.Add("m_isKinematic", &RigidbodyContext::m_isKinematic);
    a_fields.Add("m_freezePosX", &RigidbodyContext::m_freezePosX);
    a_fields.Add("m_freezePosY", &RigidbodyContext::m_freezePosY);
    a_fields.Add("m_freezePosZ", &RigidbodyContext::m_freezePosZ);
    a_fields.Add("m_freezeRotX", &RigidbodyContext::m_freezeRotX);
    a_fields.Add("m_freezeRotY", &RigidbodyContext::m_freezeRotY);
    a_fields.Add("m_freezeRotZ", &RigidbodyContext::m_freezeRotZ);
    a_fields.Add("m_isRigidContinuous", &RigidbodyContext::m_isRigidContinuous);
}

void LQM_Rigidbody::Setup(RigidbodyContext& a_context) {
    if (m_rigidbody) return;
    // Only the address is kept, so the settings must outlive the steps that read them.
    m_context = &a_context;
    m_rigidbody = GetNode()->Add<Body3D>();
    // ExecUpdate adds gravity to the stored velocity, so the body must not add its own.
    m_rigidbody->SetGravityScale(0);
    m_rigidbody->SetMass(a_context.m_mass);
    m_rigidbody->SetDrag(a_context.m_drag);
    m_rigidbody->SetAngularDrag(a_context.m_angularDrag);
    m_rigidbody->SetKinematic(a_context.m_isKinematic);
    m_rigidbody->SetFrozenPosition({a_context.m_freezePosX, a_context.m_freezePosY, a_context.m_freezePosZ});
    m_rigidbody->SetFrozenRotation({a_context.m_freezeRotX, a_context.m_freezeRotY, a_context.m_freezeRotZ});
    m_rigidbody->SetContinuous(a_context.m_isRigidContinuous);
}

void LQM_Rigidbody::ExecUpdate() {
    if (!m_rigidbody) return;
    const float seconds = Clock::Delta();
    if (m_context->m_isUseGravity) m_velocity.y += kGravity * m_context->m_gravityScale * seconds;
    // The power makes the loss independent of the step's length: a friction of 0.9 keeps 0.9 of
    // the speed after 1/60 s and 0.9 * 0.9 = 0.81 after 1/30 s, whether that is one step or two.
    const float kept = std::pow(m_context->m_friction, seconds * kFrictionRate);
    m_velocity.x = m_velocity.x * kept + m_accel.x * seconds;
    m_velocity.z = m_velocity.z * kept + m_accel.z * seconds;

    m_rigidbody->SetVelocity(m_velocity);
    m_rigidbody->SetMaxAngularSpeed(glm::degrees(m_angularVelocity.z));
    m_rigidbody->SetAngularVelocity(glm::degrees(m_angularVelocity));
    m_rigidbody->SetMass(m_context->m_mass);
}

void LQM_Rigidbody::OnEnable() {
    if (m_rigidbody) m_rigidbody->SetKinematic(false);
}

// The stored velocity is left alone, so the first step after enabling goes on from the same speed.
void LQM_Rigidbody::OnDisable() {
    if (m_rigidbody) m_rigidbody->SetKinematic(true);
}

}  // namespace LQM
