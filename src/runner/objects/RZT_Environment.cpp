/*
 * Lets a course object move at its own pace, affect the runner who touches it and then fly off.
 * The activation zone starts its own movement, which OnStep renews. A touch by the runner and a
 * call to Reflect both end in FlyOff, which launches the object and schedules Out to deactivate
 * it.
 */
#include "runner/objects/RZT_Environment.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "runner/objects/Course.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/Shortcuts.h"

namespace {

constexpr Vec2 kKickVelocity{5, 35};
constexpr float kKickSpin = 300;
constexpr float kKickGravityScale = 9.8f;
constexpr float kMostBlownSpin = 160;

}  // namespace

void RZT_Environment::Describe(Fields<RZT_Environment>& a_fields) {
    a_fields.Add("m_type", &RZT_Environment::m_type);
    a_fields.Add("m_lostTime", &RZT_Environment::m_lostTime);
    a_fields.Add("m_value", &RZT_Environment::m_value);
    a_fields.Add("m_se", &RZT_Environment::m_se).Names("cue");
    a_fields.Add("m_outTime", &RZT_Environment::m_outTime);
    a_fields.Add("m_outBehaviourList", &RZT_Environment::m_outBehaviourList);
    a_fields.Add("m_col", &RZT_Environment::m_col);
    a_fields.Add("m_rigid", &RZT_Environment::m_rigid);
    a_fields.Add("m_isEnableVelocity", &RZT_Environment::m_isEnableVelocity);
    a_fields.Add("m_isEnableReflect", &RZT_Environment::m_isEnableReflect);
    a_fields.Add("m_velocity", &RZT_Environment::m_velocity);
    a_fields.Method("SetValue", &RZT_Environment::SetValue);
    a_fields.Method("SetValue2", &RZT_Environment::SetValue2);
    a_fields.Method("Out", &RZT_Environment::Out);
}

void RZT_Environment::OnCreate() {
    // A collider or body assigned through the fields takes precedence over the one on the node.
    if (!m_col) m_col = GetNode()->Get<Collider2D>();
    if (!m_rigid) m_rigid = GetNode()->Get<Body2D>();
}

void RZT_Environment::OnStep() {
    // Written again in each step, so other influences on the body do not last while this is
    // active.
    if (m_isActiveVelocity) m_rigid->SetVelocity(m_velocity);
}

void RZT_Environment::OnOverlapBegin(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) m_isActiveVelocity = m_isEnableVelocity;
    auto* chara = course::OwnerOf<RZT_PlayerChara>(a_other);
    if (!chara) return;

    // A dead runner is not launched, but the cue and the steps below still follow.
    if (m_type == Type::HIGHJUMP && !chara->IsDead()) chara->HighJump();
    if (m_type == Type::SLIP) chara->Slip(chara->BodyTransform());
    ui::PlayCue(m_se);
    for (const Ref<Component>& behaviour : m_outBehaviourList) behaviour->SetEnabled(true);
    // With no out time the object stays, with its collider on, and can be touched again.
    if (m_outTime <= 0) return;
    FlyOff(kKickVelocity, kKickSpin);
    // Comes only with the runner's kick; an object blown away by Reflect keeps its gravity scale.
    if (m_rigid) m_rigid->SetGravityScale(kKickGravityScale);
}

bool RZT_Environment::Reflect(Vec2 a_velocity) {
    // The caller sets the direction, and only the spin is random.
    if (m_isEnableReflect) FlyOff(a_velocity, Random::Value() * kMostBlownSpin);
    return m_isEnableReflect;
}

void RZT_Environment::FlyOff(Vec2 a_velocity, float a_spin) {
    CallLater("Out", m_outTime);
    // Keeps the flying object from being touched again before Out.
    m_col->SetEnabled(false);
    // Its own pace would undo the blow in the next step.
    m_isActiveVelocity = false;
    // Without a body the object stays where it is until Out deactivates it.
    if (!m_rigid) return;
    m_rigid->SetVelocity(a_velocity);
    m_rigid->SetAngularVelocity(a_spin);
}
