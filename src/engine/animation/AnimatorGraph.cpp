/*
 * Turns a merged animator file into the graph that animators play. `GraphReader` works in passes:
 * it declares all parameters and triggers, then reads each layer's states, and then the
 * transitions between them. The order matters, because conditions are parsed against the declared
 * parameters and transitions refer to states by index. `LoadAnimatorGraph` is the way in for
 * playing, while `CheckAnimatorFile` reads everything in a file just to bring out its errors.
 */
#include "engine/animation/AnimatorGraph.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/AnimatorFile.h"
#include "engine/animation/Notation.h"
#include "engine/core/AssetStore.h"

namespace engine {
namespace {

using Layer = AnimatorGraph::Layer;
using State = AnimatorGraph::State;

constexpr std::string_view kFirstLayerName = "Base";

/// The names of the triggers that enter a state from any other.
std::vector<std::string> TriggersOf(const DataNode& a_state, const DataNode& a_layer) {
    // An `on` decides alone. Without it, a state in a layer with `triggered: true` answers to its
    // own name, so `Jump` is entered by the trigger `Jump`, unless it has a `when`.
    const DataNode* on = a_state.Find("on");
    if (!on) {
        const DataNode* triggered = a_layer.Find("triggered");
        if (triggered && triggered->AsBool() && !a_state.Find("when")) return {a_state.Key()};
        return {};
    }
    if (on->IsScalar()) return {on->AsString()};
    std::vector<std::string> names;
    for (const DataNode& name : on->AsList()) names.push_back(name.AsString());
    return names;
}

// Fails at `a_source`, the place where the name was written.
size_t RequireState(const Layer& a_layer, std::string_view a_name, const DataNode& a_source) {
    const auto state = a_layer.FindState(a_name);
    if (!state) a_source.Fail("this layer has no state '" + std::string(a_name) + "'");
    return *state;
}

/// Turns the content of a file into a graph.
class GraphReader {
public:
    explicit GraphReader(const AnimatorFile& a_file) : m_file(a_file) {}

    std::shared_ptr<AnimatorGraph> Read() {
        const DataNode& content = m_file.Content();
        const auto& upperLayers = EntriesOf(content, "layers");
        for (const DataNode& parameter : EntriesOf(content, "params")) DeclareParameter(parameter);
        DeclareTriggers(content);
        // The upper layers' triggers are declared before the first layer is read, so that its
        // conditions can name them too.
        for (const DataNode& layer : upperLayers) DeclareTriggers(layer);

        const DataNode* name = content.Find("name");
        ReadLayer(content, name ? name->AsString() : kFirstLayerName);
        for (const DataNode& layer : upperLayers) {
            // The first layer's keys were checked with the file. The upper layers may not hold
            // `params`, `clips` or layers of their own, but they alone can have `weight` and
            // `additive`.
            layer.AllowKeys({"states", "start", "triggered", "fade", "ease", "weight", "additive"});
            ReadLayer(layer, layer.Key());
        }
        return m_graph;
    }

private:
    AnimatorParameters& Parameters() const { return m_graph->m_parameters; }

    void DeclareParameter(const DataNode& a_data) {
        const std::string& text = a_data.AsString();
        const auto number = notation::ToNumber(text);
        if (!number && text != "true" && text != "false" && text != "trigger") {
            a_data.FailExpecting("true, false, a number or 'trigger'");
        }
        // A number stands for itself and `true` for 1, while `false` and `trigger` both start at
        // 0; only the last argument tells a trigger apart.
        Parameters().Declare(a_data.Key(), number.value_or(text == "true" ? 1 : 0), text == "trigger");
    }

    void DeclareTriggers(const DataNode& a_layer) {
        for (const DataNode& state : EntriesOf(a_layer, "states")) {
            for (const std::string& name : TriggersOf(state, a_layer)) {
                const auto known = Parameters().Find(name);
                // Several states may share a trigger, so a known name is an error only when it was
                // declared as something else.
                if (known && !Parameters().IsTrigger(*known)) state.Fail("'" + name + "' is no trigger; use 'when'");
                Parameters().Declare(name, 0, true);
            }
        }
    }

    void ReadLayer(const DataNode& a_data, std::string_view a_name) {
        const auto& states = EntriesOf(a_data, "states");
        if (states.empty()) a_data.Fail("expected some states");
        // The reference holds for the whole method, since a further layer is added only by the
        // next call.
        Layer& layer = m_graph->m_layers.emplace_back();
        layer.m_name = a_name;
        if (const DataNode* weight = a_data.Find("weight")) layer.m_weight = weight->AsFloat();
        if (const DataNode* additive = a_data.Find("additive")) layer.m_isAdditive = additive->AsBool();
        // All states have to be in place before any name is looked up, as a state may lead to one
        // written after it. They keep the order of the data, so one index serves both lists below.
        for (const DataNode& state : states) layer.m_states.push_back(ReadState(state, a_data));
        if (const DataNode* start = a_data.Find("start"))
            layer.m_start = RequireState(layer, start->AsString(), *start);
        for (size_t index = 0; index < states.size(); ++index) {
            ReadEntrances(layer, index, states[index], a_data);
            ReadExits(layer, layer.m_states[index], states[index]);
        }
    }

    State ReadState(const DataNode& a_data, const DataNode& a_layer) const {
        State state;
        state.m_name = a_data.Key();
        state.m_clip = m_file.ReadStateMotion(a_data, a_layer);
        // The last scope that has a `fade` wins: with .2 in the file, .1 in the layer and none in
        // the state, the state gets .1.
        for (const DataNode* scope : {&m_file.Content(), &a_layer, &a_data}) {
            if (const DataNode* fade = scope->Find("fade")) state.m_fade = fade->AsFloat();
        }
        if (const DataNode* speed = a_data.Find("speed")) {
            const auto number = notation::ToNumber(speed->AsString());
            state.m_speed = number.value_or(1);
            // `speed: 2` sets the number. `speed: pace` leaves the number at 1 and stores the
            // parameter `pace`, which has to be declared.
            state.m_speedParameter = Parameters().Find(speed->AsString());
            if (!number && !state.m_speedParameter) speed->FailExpecting("a number or one of the params");
        }
        return state;
    }

    // Each trigger gets its own entrance, guarded by the state's `when` if there is one. A `when`
    // without triggers becomes an entrance of the other kind, in `m_onChange`. A state with
    // neither gets no entrance here and is reached by other states' exits, as the start state or
    // through `Play`.
    void ReadEntrances(Layer& a_layer, size_t a_state, const DataNode& a_data, const DataNode& a_layerData) const {
        const DataNode* when = a_data.Find("when");
        const Condition condition = when ? ReadCondition(*when) : Condition();
        const auto triggers = TriggersOf(a_data, a_layerData);
        for (const std::string& name : triggers) {
            a_layer.m_onTrigger.push_back({a_state, condition, Parameters().Find(name)});
        }
        if (when && triggers.empty()) a_layer.m_onChange.push_back({a_state, condition, {}});
    }

    void ReadExits(const Layer& a_layer, State& a_state, const DataNode& a_data) const {
        for (const DataNode& exit : EntriesOf(a_data, "to")) {
            a_state.m_exits.push_back({RequireState(a_layer, exit.Key(), exit), ReadCondition(exit), {}});
        }
        // `next` is short for an exit with the condition `end`, and goes into the list after all
        // exits from `to`.
        if (const DataNode* next = a_data.Find("next")) {
            const size_t target = RequireState(a_layer, next->AsString(), *next);
            a_state.m_exits.push_back({target, Condition::Parse("end", Parameters()), {}});
        }
    }

    Condition ReadCondition(const DataNode& a_data) const {
        try {
            return Condition::Parse(a_data.AsString(), Parameters());
        } catch (const std::invalid_argument& error) {
            // The parser knows nothing of the data, so its error is raised again with the place of
            // the condition.
            a_data.Fail(error.what());
        }
    }

    // Only a reference, so the file has to outlive the reader. The callers below that pass a
    // temporary finish `Read` within the same expression.
    const AnimatorFile& m_file;
    std::shared_ptr<AnimatorGraph> m_graph = std::make_shared<AnimatorGraph>();
};

}  // namespace

std::optional<size_t> Layer::FindState(std::string_view a_name) const {
    // Gives the first state of that name; its index is what exits, entrances and the start state
    // store.
    const auto found = std::ranges::find(m_states, a_name, &State::m_name);
    if (found == m_states.end()) return std::nullopt;
    return found - m_states.begin();
}

std::shared_ptr<const AnimatorGraph> LoadAnimatorGraph(const DataNode& a_data) {
    // A map is an animator written in place and is read anew on each call. A plain value names a
    // file, whose graph is cached under that name and shared, hence const.
    if (!a_data.IsScalar()) return GraphReader(AnimatorFile(a_data)).Read();
    return Assets().Cached<const AnimatorGraph>(a_data.AsString(),
                                                [&] { return GraphReader(*AnimatorFile::Require(a_data)).Read(); });
}

void CheckAnimatorFile(const std::string& a_name) {
    const auto file = AnimatorFile::Load(a_name);
    // Reads each clip on its own, because building the graph reads only those that a state uses.
    for (const DataNode& clip : EntriesOf(file->Content(), "clips")) file->ReadClip(clip);
    // A file may hold nothing but clips for others to use. Reading a graph from it would fail for
    // want of states.
    if (file->Content().Find("states")) GraphReader(*file).Read();
}

}  // namespace engine
