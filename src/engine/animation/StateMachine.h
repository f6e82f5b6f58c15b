#pragma once

#include <optional>
#include <vector>

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/Playhead.h"

namespace engine {

/// Runs one layer of an animator: which state is current, and how far it has played.
class StateMachine {
public:
    StateMachine(const AnimatorGraph::Layer& a_layer, const AnimatorParameters& a_parameters);

    /// Cuts to a state. Parameter changes made before the cut no longer lead anywhere.
    void JumpTo(size_t a_state, const AnimatorParameters& a_parameters);

    /// Takes at most one transition, and tells whether it did.
    bool TakeTransition(AnimatorParameters& a_parameters);

    /// Adds the events crossed to a_crossed.
    void Advance(float a_seconds, const AnimatorParameters& a_parameters, CrossedEvents& a_crossed);

    /// Replaces the clip of every state that has this name, or plays a clip of this name.
    bool OverrideClip(std::string_view a_slot, const std::shared_ptr<const AnimationClip>& a_clip);

    const AnimatorGraph::Layer& Layer() const { return *m_layer; }
    const AnimatorGraph::State& Current() const { return m_layer->m_states[m_current]; }
    const std::shared_ptr<const AnimationClip>& Clip() const { return m_clips[m_current]; }
    const Playhead& Head() const { return m_head; }
    float NormalizedTime() const;

    /// The state being left during a cross-fade, otherwise null.
    const AnimatorGraph::State* FadingFrom() const { return FadeShare() < 1 ? m_previous : nullptr; }
    float FadeShare() const;

private:
    const AnimatorGraph::Transition* NoticeChanges(const AnimatorParameters& a_parameters);
    const AnimatorGraph::Transition* FindEarliestTriggered(const AnimatorParameters& a_parameters) const;
    const AnimatorGraph::Transition* FindExit(const AnimatorParameters& a_parameters) const;
    void Enter(size_t a_state);

    const AnimatorGraph::Layer* m_layer;
    std::vector<std::shared_ptr<const AnimationClip>> m_clips;
    std::vector<bool> m_heldBefore;
    size_t m_current = 0;
    const AnimatorGraph::State* m_previous = nullptr;
    float m_secondsInState = 0;
    Playhead m_head;
};

}  // namespace engine
