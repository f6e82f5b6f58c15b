#pragma once

#include <memory>
#include <vector>

#include "engine/physics/OverlapListener.h"
#include "framework/Prelude.h"

class KVO_Particle;

namespace LQM::Object {
class ObjectBase;
}

namespace LQM {

/// A damage volume. Once armed it hits each character that enters it once, and never its sender.
class LQM_DamageCollider : public Component, public OverlapListener3D {
public:
    enum class ReactionType { KnockBack, DamageJumpUp };

    /// Who hit, where and how hard.
    struct Context {
        Ref<LQM::Object::ObjectBase> m_sender;
        Ref<Node> m_hitTransform;
        int m_strength = 0;
        Vec3 m_hitPosition{0};
    };

    /// What a hit does to its victim.
    struct AttackParam {
        static void Describe(Fields<AttackParam>& a_fields);

        ReactionType m_reactionType = ReactionType::KnockBack;
        float m_cannotMoveTime = 0;
        float m_noDamageTime = 0;
        /// A velocity, whose x is mirrored with the sender.
        Vec3 m_knockBackForce{0};
        float m_knockBackFriction = 1;
    };

    /// The record that every hit carries. Its victims keep it.
    struct DamageParam {
        Context m_context;
        AttackParam m_attackParam;
    };
    using Record = std::shared_ptr<const DamageParam>;

    static void Describe(Fields<LQM_DamageCollider>& a_fields);

    /// Arms the volume. Activating its node is up to the owner.
    void Play(const Context& a_context);

    void OnUpdate() override;
    void OnOverlapBegin(Collider3D& a_other) override;

private:
    Ref<KVO_Particle> m_particle;
    AttackParam m_attakcParam;
    Ref<Node> m_hitTransform;
    /// Seconds until it switches its node off; 0 for never.
    float m_activateTime = 0;
    std::shared_ptr<DamageParam> m_damageParam;
    std::vector<Ref<LQM::Object::ObjectBase>> m_damageLog;
    float m_restActivateTime = 0;
};

}  // namespace LQM
