/*
 * Picks the current state of one animator layer and moves a playhead through its clip.
 * TakeTransition looks first for conditions that have just become true, then for fired triggers,
 * then for the current state's exits, and enters the target of the first it finds. Entering
 * restarts the playhead and the state's clock, from which the normalized time and the fade share
 * are derived.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationClip.h"

namespace engine {

using Transition = AnimatorGraph::Transition;

StateMachine::StateMachine(const AnimatorGraph::Layer& a_layer, const AnimatorParameters& a_parameters)
    : m_layer(&a_layer), m_heldBefore(a_layer.m_onChange.size()) {
    // The machine keeps its own list of clips, so an override leaves the graph untouched. JumpTo
    // needs it filled, since entering a state reads its clip.
    for (const auto& state : a_layer.m_states) m_clips.push_back(state.m_clip);
    JumpTo(a_layer.m_start, a_parameters);
}

void StateMachine::JumpTo(size_t a_state, const AnimatorParameters& a_parameters) {
    m_previous = nullptr;
    Enter(a_state);
    // The result is dropped on purpose: conditions that hold already are only recorded, and must
    // turn false before they can lead anywhere.
    NoticeChanges(a_parameters);
}

bool StateMachine::TakeTransition(AnimatorParameters& a_parameters) {
    const Transition* transition = NoticeChanges(a_parameters);
    if (!transition) transition = FindEarliestTriggered(a_parameters);
    if (!transition) transition = FindExit(a_parameters);
    if (!transition) return false;

    if (transition->m_trigger) a_parameters.Consume(*transition->m_trigger);
    // This must precede Enter, which resets the normalized time that the condition was judged by.
    transition->m_condition.ConsumeTriggers(a_parameters, NormalizedTime());
    m_previous = &Current();
    Enter(transition->m_target);
    return true;
}

const Transition* StateMachine::NoticeChanges(const AnimatorParameters& a_parameters) {
    const Transition* first = nullptr;
    // The loop goes on after a find so that every condition is recorded. If two become true
    // together, the first is taken and the second must turn false and true again.
    for (size_t i = 0; i < m_heldBefore.size(); ++i) {
        const Transition& transition = m_layer->m_onChange[i];
        const bool holds = transition.m_condition.Holds(a_parameters, NormalizedTime());
        if (holds && !m_heldBefore[i] && !first) first = &transition;
        m_heldBefore[i] = holds;
    }
    return first;
}

// Taking triggers in the order of firing leaves the layer in the state that was asked for last.
const Transition* StateMachine::FindEarliestTriggered(const AnimatorParameters& a_parameters) const {
    const Transition* earliest = nullptr;
    for (const Transition& transition : m_layer->m_onTrigger) {
        // The value of a trigger is its place in the firing order, and 0 means not fired. Of
        // places 3 and 5, 3 is taken now and 5 is left for a later call.
        const float place = a_parameters[*transition.m_trigger];
        if (place == 0 || !transition.m_condition.Holds(a_parameters, NormalizedTime())) continue;
        if (!earliest || place < a_parameters[*earliest->m_trigger]) earliest = &transition;
    }
    return earliest;
}

const Transition* StateMachine::FindExit(const AnimatorParameters& a_parameters) const {
    for (const Transition& exit : Current().m_exits) {
        if (exit.m_condition.Holds(a_parameters, NormalizedTime())) return &exit;
    }
    return nullptr;
}

void StateMachine::Enter(size_t a_state) {
    m_current = a_state;
    m_secondsInState = 0;
    m_head.Restart(*Clip(), Current().m_speed < 0);
}

void StateMachine::Advance(float a_seconds, const AnimatorParameters& a_parameters, CrossedEvents& a_crossed) {
    const auto& state = Current();
    // Counts time regardless of playing speed or direction, so a fade goes on even at speed 0.
    m_secondsInState += std::abs(a_seconds);
    const float speed = state.m_speedParameter ? a_parameters[*state.m_speedParameter] : state.m_speed;
    m_head.Advance(*Clip(), a_seconds * speed, a_crossed);
}

bool StateMachine::OverrideClip(std::string_view a_slot, const std::shared_ptr<const AnimationClip>& a_clip) {
    bool isReplaced = false;
    for (size_t i = 0; i < m_clips.size(); ++i) {
        const auto& state = m_layer->m_states[i];
        // Names are compared with the graph's clip, not an earlier override, so the same slot can
        // be replaced repeatedly. The playhead is not restarted.
        if (state.m_name != a_slot && state.m_clip->m_name != a_slot) continue;
        m_clips[i] = a_clip;
        isReplaced = true;
    }
    return isReplaced;
}

float StateMachine::NormalizedTime() const {
    // Loops count on: 3 seconds played of a 2-second clip give 1.5.
    if (Clip()->m_length > 0) return float(m_head.SecondsPlayed() / Clip()->m_length);
    // A bare pose lasts as long as the fade into it.
    return m_previous && Current().m_fade > 0 ? m_secondsInState / Current().m_fade : 1 + m_secondsInState;
}

float StateMachine::FadeShare() const {
    return m_previous && Current().m_fade > 0 ? std::min(m_secondsInState / Current().m_fade, 1.0f) : 1;
}

}  // namespace engine
