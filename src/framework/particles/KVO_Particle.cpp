/*
 * Runs one effect from its play to the moment it is free for reuse. The play calls set the
 * position and the node to follow, then Restart starts emitters, clip and animator and marks the
 * effect as playing. From then on OnLateUpdate follows the parent and polls for the end, where End
 * makes IsReady true again. Emitters and clip are collected once, in OnCreate, so those added
 * below the node later are not driven.
 */
#include "framework/particles/KVO_Particle.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Core.h"
#include "engine/graphics/ParticleEmitter.h"
#include "framework/util/KVO_TransformExtensions.h"

using namespace engine;

void KVO_Particle::Describe(Fields<KVO_Particle>& a_fields) {
    a_fields.Add("m_nodeName", &KVO_Particle::m_nodeName);
    a_fields.Add("m_animator", &KVO_Particle::m_animator);
    a_fields.Add("m_activeAnimationFlagName", &KVO_Particle::m_activeAnimationFlagName);
    a_fields.Add("m_endAnimationName", &KVO_Particle::m_endAnimationName);
    a_fields.Add("m_isForceStop", &KVO_Particle::m_isForceStop);
    a_fields.Add("m_damageCollider", &KVO_Particle::m_damageCollider);
}

void KVO_Particle::OnCreate() {
    const auto emitters = GetNode()->GetAllBelow<ParticleEmitter>(Search::IncludeInactive);
    m_particleSystemArray.assign(emitters.begin(), emitters.end());
    m_animation = GetNode()->GetBelow<ClipPlayer>(Search::IncludeInactive);
}

void KVO_Particle::Play(Vec3 a_position) {
    SetPosition(a_position);
    // Without this, OnLateUpdate would pull the effect back to the parent of an earlier attached
    // play.
    m_parent = nullptr;
    Restart();
    if (m_damageCollider) m_damageCollider->SetActive(true);
}

void KVO_Particle::Play(Node* a_object) {
    const Node* target = FindTargetNode(a_object);
    // When no target is found, the effect stays at its own present position.
    Play((target ? target : GetNode())->WorldPosition());
}

void KVO_Particle::PlayAttachNode(Node* a_node, bool a_isAttachRotate, bool a_isAttachScale) {
    m_parent = a_node;
    m_isAttachRotate = a_isAttachRotate;
    m_isAttachScale = a_isAttachScale;
    // Particles that stay behind in the world would otherwise burst where the last play ended.
    FollowParent();
    Restart();
}

void KVO_Particle::PlayAttachObject(Node* a_object, bool a_isAttachRotate, bool a_isAttachScale) {
    PlayAttachNode(FindTargetNode(a_object), a_isAttachRotate, a_isAttachScale);
}

// With an empty m_nodeName the result is null, so PlayAttachObject follows nothing and plays in
// place.
Node* KVO_Particle::FindTargetNode(Node* a_object) const {
    return a_object && !m_nodeName.empty() ? KVO_TransformExtensions::FindRecursively(a_object, m_nodeName) : nullptr;
}

void KVO_Particle::Restart() {
    // Emitters are restarted by call only on an active node. A pooled instance starts switched
    // off, so its first play takes the other branch.
    if (GetNode()->IsActive()) {
        for (ParticleEmitter* emitter : m_particleSystemArray) emitter->Restart();
    } else {
        GetNode()->SetActive(true);
    }
    // Set before the callbacks run, so IsReady is already false inside them.
    m_isPlaying = true;
    m_playFrame = Clock::Frame();
    if (m_animation) m_animation->Play();
    if (m_animator) m_animator->SetBool(m_activeAnimationFlagName, true);
    for (const std::function<void()>& callback : m_onPlayCallbacks) callback();
}

// An unforced stop does not free the effect: m_isPlaying stays true until OnLateUpdate finds it
// finished, so the pool cannot hand it out while its particles fade. m_isForceStop turns every
// stop into a forced one.
void KVO_Particle::Stop(bool a_isForce) {
    StopEmission();
    if (a_isForce || m_isForceStop) {
        for (ParticleEmitter* emitter : m_particleSystemArray) emitter->Clear();
        End();
    }
    if (m_animator) m_animator->SetBool(m_activeAnimationFlagName, false);
}

void KVO_Particle::OnLateUpdate() {
    if (!m_isPlaying) return;
    FollowParent();
    if (!HasFinished()) return;
    StopEmission();
    End();
}

void KVO_Particle::FollowParent() {
    if (!m_parent) return;
    SetPosition(m_parent->WorldPosition());
    if (m_isAttachRotate) GetNode()->SetWorldRotation(m_parent->WorldRotation());
    if (m_isAttachScale) GetNode()->SetLocalScale(m_parent->WorldScale());
}

bool KVO_Particle::HasFinished() const {
    if (m_animator) {
        // In the frame of a play the animator may still show the end state of the play before.
        return Clock::Frame() != m_playFrame && m_animator->IsInState(m_endAnimationName);
    }
    // An emitter counts only while it is both live and playing. An effect with no animator,
    // emitters or clip ends at its next late update.
    const auto isPlaying = [](const ParticleEmitter* a_emitter) {
        return a_emitter->IsLive() && a_emitter->IsPlaying();
    };
    return std::ranges::none_of(m_particleSystemArray, isPlaying) && !(m_animation && m_animation->IsPlaying());
}

void KVO_Particle::StopEmission() {
    for (ParticleEmitter* emitter : m_particleSystemArray) emitter->Stop();
}

void KVO_Particle::End() {
    m_isPlaying = false;
    if (m_damageCollider) m_damageCollider->SetActive(false);
}

void KVO_Particle::SetPosition(Vec3 a_position) {
    GetNode()->SetWorldPosition(a_position);
}
