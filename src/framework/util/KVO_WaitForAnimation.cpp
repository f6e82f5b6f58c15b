/*
 * Each poll hashes the name of the animator's current state. The first polls use up the frames to
 * skip; later ones compare with the hash stored by the last of them.
 */
#include "framework/util/KVO_WaitForAnimation.h"

#include <functional>
#include <string_view>

#include "engine/animation/Animator.h"

KVO_WaitForAnimation::KVO_WaitForAnimation(engine::Animator* a_animator, int a_layerNo, int a_waitFrame)
    : m_animator(a_animator), m_layerNo(a_layerNo), m_waitFlame(a_waitFrame) {}

void KVO_WaitForAnimation::Init(engine::Animator* a_animator, int a_layerNo) {
    m_animator = a_animator;
    m_layerNo = a_layerNo;
}

bool KVO_WaitForAnimation::keepWaiting() {
    if (!m_animator) return false;
    const engine::AnimatorState state = m_animator->CurrentState(m_layerNo);
    const std::size_t hash = std::hash<std::string_view>{}(state.m_name);
    if (m_waitFlame > 0) {
        // With a count of 1, the first poll stores the hash and still waits, so the second is the
        // earliest that can end the wait.
        if (--m_waitFlame == 0) m_lastStateHash = hash;
        return true;
    }
    return hash == m_lastStateHash && state.m_normalizedTime < 1;
}
