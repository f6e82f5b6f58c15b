/*
 * Assembles a battle object when it is created: an optional velocity layer, an optional circle
 * shadow and a pauser. The shadow is instantiated without the object as its parent, so enabling,
 * disabling, display and destruction each pass their change on to it. Jump only sets a velocity
 * and an acceleration, which the velocity layer's steps then carry out.
 */
#include "battle/objects/ObjectBase.h"

#include "battle/objects/LQM_ShadowCircle.h"
#include "battle/system/Pauser.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider3D.h"
#include "framework/util/KVO_TransformExtensions.h"

namespace LQM::Object {

void ObjectBase::Describe(Fields<ObjectBase>& a_fields) {
    a_fields.Add("m_isUseRigidbody", &ObjectBase::m_isUseRigidbody);
    a_fields.Add("m_rigidbodyContext", &ObjectBase::m_rigidbodyContext);
    a_fields.Add("m_shadowRoot", &ObjectBase::m_shadowRoot);
    a_fields.Add("m_shadowType", &ObjectBase::m_shadowType);
    a_fields.Add("m_shadowSize", &ObjectBase::m_shadowSize);
    a_fields.Add("m_shadowOffset", &ObjectBase::m_shadowOffset);
    a_fields.Add("m_shadowPrefab", &ObjectBase::m_shadowPrefab);
}

void ObjectBase::OnCreate() {
    Node* node = GetNode();
    if (m_isUseRigidbody) {
        m_rigidbody = node->Add<LQM_Rigidbody>();
        m_rigidbody->Setup(m_rigidbodyContext);
    }
    // With no root assigned, the shadow follows the object itself.
    if (!m_shadowRoot) m_shadowRoot = node;
    if (m_shadowType == ShadowType::Circle) {
        m_shadow = Instantiate<Shadow::LQM_ShadowCircle>(m_shadowPrefab);
        m_shadow->Setup({m_shadowSize, m_shadowOffset, m_shadowRoot});
        // An object created inactive must not start with a visible shadow.
        ShowShadow(node->IsActiveInTree());
    }
    m_pauser = node->Add<LQM::Pauser>();
    m_collider = node->Get<Collider3D>();
}

void ObjectBase::OnEnable() {
    ShowShadow(true);
    OnEnableEvent();
}

void ObjectBase::OnDisable() {
    // A pause disables the component too, and then the shadow stays.
    if (!GetNode()->IsActiveInTree()) ShowShadow(false);
    OnDisableEvent();
}

void ObjectBase::OnDestroy() {
    if (m_shadow) m_shadow->GetNode()->Destroy();
}

void ObjectBase::SetDisplay(bool a_isShown) {
    GetNode()->SetActive(a_isShown);
    ShowShadow(a_isShown);
}

void ObjectBase::ShowShadow(bool a_isShown) {
    if (m_shadow) m_shadow->GetNode()->SetActive(a_isShown);
}

void ObjectBase::SetLRReverse(bool a_isReversed) {
    Mirror(GetNode(), a_isReversed);
}

void ObjectBase::Mirror(Node* a_node, bool a_isReversed) {
    const float scale = a_isReversed ? -1.0f : 1.0f;
    // The x scale becomes exactly 1 or -1, so any other width that the node had is lost.
    if (a_node->LocalScale().x != scale) KVO_TransformExtensions::SetLocalScaleX(a_node, scale);
    m_isLRReverse = a_isReversed;
}

void ObjectBase::Jump(Vec3 a_target, float a_time, float a_hookRate) {
    // The formulas below divide by the time. They also need the velocity layer, so the object must
    // have m_isUseRigidbody set.
    if (a_time <= 0) return;
    const Vec3 way = a_target - Position();
    const Vec3 groundWay{way.x, 0, way.z};
    // For a way of 6, a time of 2 and a hook rate of 0.5, the speed is 1.5 and covers 3; the
    // acceleration is 2 * 6 * 0.5 / 4 = 1.5 and covers the other 1.5 * 4 / 2 = 3. This holds for a
    // friction of 1, as a smaller one eats into the speed.
    const Vec3 groundVelocity = groundWay / a_time * a_hookRate;
    // The first part brings the object back to its starting height in that time, the second adds
    // the difference in height. With a gravity of 10, a time of 1 and a target 2 higher, the lift
    // is 5 + 2 = 7, and 7 - 10 / 2 = 2.
    const float lift = std::abs(kGravity * m_rigidbodyContext.m_gravityScale * a_time / 2) + way.y / a_time;
    m_rigidbody->SetVelocity({groundVelocity.x, lift, groundVelocity.z});
    m_rigidbody->SetAccel(2.0f * groundWay * (1 - a_hookRate) / (a_time * a_time));
    m_targetPoint = a_target;
}

LQM::Pauser* ObjectBase::Pauser() const {
    return m_pauser;
}

void ObjectBase::SetPauser(LQM::Pauser* a_pauser) {
    m_pauser = a_pauser;
}

Collider3D* ObjectBase::Collider() const {
    return m_collider;
}

}  // namespace LQM::Object
