#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class ClipPlayer;
class ParticleEmitter;
}  // namespace engine

/// One pooled effect. It frees itself when its animator reaches the end state or, without an animator, when its
/// emitters and its clip have finished.
class KVO_Particle : public engine::Component {
public:
    static void Describe(engine::Fields<KVO_Particle>& a_fields);

    void OnCreate() override;
    void OnLateUpdate() override;

    void Play(engine::Vec3 a_position);
    /// Plays at the object's node named `m_nodeName`, or where it stands when there is none.
    void Play(engine::Node* a_object);
    /// Follows the node, which may be null. The damage volume stays off.
    void PlayAttachNode(engine::Node* a_node, bool a_isAttachRotate, bool a_isAttachScale);
    /// The same with the object's node named `m_nodeName`.
    void PlayAttachObject(engine::Node* a_object, bool a_isAttachRotate, bool a_isAttachScale);
    /// Forced, it vanishes and is free at once; otherwise its particles die out.
    void Stop(bool a_isForce);

    void SetPosition(engine::Vec3 a_position);
    bool IsReady() const { return !m_isPlaying; }
    /// The node of the battle's damage volume that is on while the effect plays, if it has one.
    engine::Node* DamageCollider() const { return m_damageCollider; }
    /// Called after every play.
    void AddOnPlayCallback(std::function<void()> a_callback) { m_onPlayCallbacks.push_back(std::move(a_callback)); }

private:
    engine::Node* FindTargetNode(engine::Node* a_object) const;
    void Restart();
    void FollowParent();
    bool HasFinished() const;
    void StopEmission();
    void End();

    std::string m_nodeName;
    engine::Ref<engine::ClipPlayer> m_animation;
    engine::Ref<engine::Animator> m_animator;
    std::string m_activeAnimationFlagName = "Active";
    std::string m_endAnimationName;
    bool m_isForceStop = false;
    std::vector<engine::Ref<engine::ParticleEmitter>> m_particleSystemArray;
    bool m_isPlaying = false;
    engine::Ref<engine::Node> m_parent;
    bool m_isAttachRotate = false;
    bool m_isAttachScale = false;
    std::vector<std::function<void()>> m_onPlayCallbacks;
    engine::Ref<engine::Node> m_damageCollider;
    std::int64_t m_playFrame = -1;
};
