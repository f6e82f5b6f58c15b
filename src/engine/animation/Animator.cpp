/*
 * Plays a shared, read-only graph by keeping all that changes in a `Run`: the parameters, one
 * state machine per layer and the pose they are sampled into. `Advance` moves the layers in order
 * and shows the pose once at the end. `OnFieldsChanged` creates the `Run`, and nearly all other
 * methods use it unchecked, so it has to be called first. Layer numbers index the graph's layers
 * and the machines alike.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/Pose.h"
#include "engine/animation/StateMachine.h"
#include "engine/core/Node.h"

namespace engine {

/// All that changes while a graph plays.
struct Animator::Run {
    // Members are initialised in the order they are declared, so `m_graph` has to stay first: the
    // parameters are copied from it and the pose takes its layer count, while `a_graph` is already
    // moved from.
    Run(std::shared_ptr<const AnimatorGraph> a_graph, Node& a_node)
        : m_graph(std::move(a_graph)), m_parameters(m_graph->m_parameters), m_pose(a_node, m_graph->m_layers.size()) {
        for (const auto& layer : m_graph->m_layers) m_machines.emplace_back(layer, m_parameters);
        Reset();
    }

    void Reset() {
        // The parameters go first, so that each machine jumps to its start state with the reset
        // values.
        m_parameters.Reset();
        for (size_t layer = 0; layer < m_machines.size(); ++layer) {
            const AnimatorGraph::Layer& design = m_graph->m_layers[layer];
            m_machines[layer].JumpTo(design.m_start, m_parameters);
            m_pose.SetBlending(layer, design.m_weight, design.m_isAdditive);
        }
    }

    StateMachine* Machine(int a_layer) {
        // The sign is tested before the cast, which would turn -1 into a huge index.
        return a_layer >= 0 && size_t(a_layer) < m_machines.size() ? &m_machines[size_t(a_layer)] : nullptr;
    }

    void AdvanceLayer(size_t a_layer, float a_seconds) {
        StateMachine& machine = m_machines[a_layer];
        // A state that was cut to has shown nothing yet, and a fade out of it must still start from its pose.
        if (machine.Head().IsFresh()) Sample(a_layer);
        // The fade has to begin before the machine advances and the layer is sampled again, while
        // the pose still holds what the layer showed last.
        if (machine.TakeTransition(m_parameters)) m_pose.BeginFade(a_layer);
        machine.Advance(a_seconds, m_parameters, m_pose.Events());
        Sample(a_layer);
    }

    void Sample(size_t a_layer) {
        const StateMachine& machine = m_machines[a_layer];
        m_pose.Sample(a_layer, machine.Clip(), machine.Head().Position(), machine.FadeShare());
    }

    std::shared_ptr<const AnimatorGraph> m_graph;
    AnimatorParameters m_parameters;
    std::vector<StateMachine> m_machines;
    Pose m_pose;
};

void Animator::Source::ReadData(const DataNode& a_data, const LoadContext&) {
    m_graph = LoadAnimatorGraph(a_data);
}

void Animator::Describe(Fields<Animator>& a_fields) {
    a_fields.Add("animator", &Animator::m_source).Required();
    a_fields.Inherit<Animated>();
    a_fields.Method("SetTrigger", &Animator::SetTrigger);
}

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnFieldsChanged() {
    // The run is built once, so later field changes do not restart it. Without a graph it gets an
    // empty one, which has no layers, and calls that name a layer then find none.
    if (m_run) return;
    m_run = std::make_unique<Run>(m_source.m_graph ? m_source.m_graph : std::make_shared<AnimatorGraph>(), *GetNode());
}

// Resetting here rather than on activation keeps what code sets just before it switches the node on.
void Animator::OnDisable() {
    // Switching off only this component keeps its states and parameters; the reset needs the node
    // itself to be inactive in the tree.
    if (!GetNode()->IsActiveInTree()) m_run->Reset();
}

void Animator::OnCheck() {
    for (const auto& layer : m_run->m_graph->m_layers) {
        for (const auto& state : layer.m_states) Pose::Check(*state.m_clip, *GetNode());
    }
}

void Animator::Advance(float a_seconds) {
    for (size_t layer = 0; layer < m_run->m_machines.size(); ++layer) m_run->AdvanceLayer(layer, a_seconds);
    // Stays outside the loop, so that nothing one layer consumed is cleared before the layers
    // after it have advanced.
    m_run->m_parameters.ClearConsumed();
    m_run->m_pose.Show();
}

void Animator::SetFloat(std::string_view a_name, float a_value) {
    m_run->m_parameters.Set(a_name, a_value);
}
float Animator::GetFloat(std::string_view a_name) const {
    return m_run->m_parameters.Get(a_name);
}
void Animator::SetTrigger(std::string_view a_name) {
    m_run->m_parameters.Fire(a_name);
}
void Animator::ResetAllTriggers() {
    m_run->m_parameters.ClearTriggers();
}

bool Animator::Play(std::string_view a_state, int a_layer) {
    StateMachine* machine = m_run->Machine(a_layer);
    // A missing layer gives no state either, so a state found here also means that `machine` is
    // not null.
    const auto state = machine ? machine->Layer().FindState(a_state) : std::nullopt;
    if (state) machine->JumpTo(*state, m_run->m_parameters);
    return state.has_value();
}

AnimatorState Animator::CurrentState(int a_layer) const {
    const StateMachine* machine = m_run->Machine(a_layer);
    if (!machine) return {};
    return {machine->Current().m_name, IsLive() ? machine->NormalizedTime() : 1};
}

bool Animator::IsInTransition(int a_layer) const {
    const StateMachine* machine = m_run->Machine(a_layer);
    return machine && machine->FadingFrom();
}

bool Animator::IsShowing(std::string_view a_state, int a_layer) const {
    // `IsInTransition` has to come first in the second half: it makes sure that both the machine
    // and the state it fades from exist.
    return IsInState(a_state, a_layer) ||
           (IsInTransition(a_layer) && m_run->Machine(a_layer)->FadingFrom()->m_name == a_state);
}

int Animator::FindLayer(std::string_view a_name) const {
    const auto& layers = m_run->m_graph->m_layers;
    const auto found = std::ranges::find(layers, a_name, &AnimatorGraph::Layer::m_name);
    return found == layers.end() ? -1 : static_cast<int>(found - layers.begin());
}

void Animator::SetLayerWeight(int a_layer, float a_weight) {
    const StateMachine* machine = m_run->Machine(a_layer);
    // `SetBlending` takes both values at once, so the layer's additive flag is passed again
    // unchanged. The weight lasts until the next `Reset`.
    if (machine) m_run->m_pose.SetBlending(size_t(a_layer), a_weight, machine->Layer().m_isAdditive);
}

bool Animator::OverrideClip(std::string_view a_slot, const ClipHandle& a_clip) {
    if (!a_clip) return false;
    bool isReplaced = false;
    // `|=` does not stop at the first success, so the slot is replaced in every layer that has it.
    for (StateMachine& machine : m_run->m_machines) isReplaced |= machine.OverrideClip(a_slot, a_clip.Shared());
    return isReplaced;
}

}  // namespace engine
