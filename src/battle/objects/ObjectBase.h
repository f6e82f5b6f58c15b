#pragma once

#include "battle/hits/LQM_DamageCollider.h"
#include "battle/objects/LQM_Rigidbody.h"

namespace LQM {
class Pauser;
}
namespace LQM::Shadow {
class LQM_ShadowCircle;
}

namespace LQM::Object {

/// Base of every moving thing of the battle: gives it a velocity layer, a shadow, a pauser and a facing.
class ObjectBase : public Component {
public:
    enum class ShadowType { None, Circle };

    static void Describe(Fields<ObjectBase>& a_fields);

    /// Switches the object and its shadow on or off together.
    void SetDisplay(bool a_isShown);
    /// Mirrored, it faces left.
    virtual void SetLRReverse(bool a_isReversed);
    bool IsLRReverse() const { return m_isLRReverse; }
    virtual void OnDamage(const LQM_DamageCollider::Record& /*a_record*/) {}

    /// Launches the object so that it lands on the target after that time. The hook rate scales its first horizontal
    /// speed, and an acceleration makes up for it.
    void Jump(Vec3 a_target, float a_time, float a_hookRate);
    Vec3 TargetPoint() const { return m_targetPoint; }

    Vec3 Position() const { return GetNode()->WorldPosition(); }
    /// Empty unless `m_isUseRigidbody` is set.
    Ref<LQM_Rigidbody> RigidBody() const { return m_rigidbody; }
    LQM::Pauser* Pauser() const;
    void SetPauser(LQM::Pauser* a_pauser);
    Collider3D* Collider() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    virtual void OnDisableEvent() {}
    virtual void OnEnableEvent() {}
    /// Stores the facing and shows it on that node.
    void Mirror(Node* a_node, bool a_isReversed);

private:
    void ShowShadow(bool a_isShown);

    bool m_isUseRigidbody = false;
    RigidbodyContext m_rigidbodyContext;
    Ref<Node> m_shadowRoot;
    ShadowType m_shadowType = ShadowType::None;
    Vec3 m_shadowSize{1};
    Vec3 m_shadowOffset{0};
    Template m_shadowPrefab;
    Ref<LQM_Rigidbody> m_rigidbody;
    Ref<Shadow::LQM_ShadowCircle> m_shadow;
    Vec3 m_targetPoint{0};
    bool m_isLRReverse = false;
    Ref<LQM::Pauser> m_pauser;
    Ref<Collider3D> m_collider;
};

}  // namespace LQM::Object
