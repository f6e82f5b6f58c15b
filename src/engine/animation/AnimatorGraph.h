#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatorParameters.h"
#include "engine/animation/Condition.h"

namespace engine {

class DataNode;
struct AnimationClip;

/// An animator file as loaded: its parameters, and its layers of states with the ways between them.
struct AnimatorGraph {
    struct Transition {
        size_t m_target = 0;
        Condition m_condition;
        std::optional<size_t> m_trigger;
    };

    struct State {
        std::string m_name;
        std::shared_ptr<const AnimationClip> m_clip;
        float m_fade = 0;
        float m_speed = 1;
        std::optional<size_t> m_speedParameter;
        std::vector<Transition> m_exits;
    };

    struct Layer {
        std::optional<size_t> FindState(std::string_view a_name) const;

        std::string m_name;
        std::vector<State> m_states;
        size_t m_start = 0;
        float m_weight = 1;
        bool m_isAdditive = false;
        /// From any state, at the moment the condition becomes true.
        std::vector<Transition> m_onChange;
        /// From any state, on the transition's trigger.
        std::vector<Transition> m_onTrigger;
    };

    AnimatorParameters m_parameters;
    std::vector<Layer> m_layers;
};

/// From the name of an animator file, or from such a file's content.
std::shared_ptr<const AnimatorGraph> LoadAnimatorGraph(const DataNode& a_data);

/// Reads one animator file and all its clips, used or not; throws a DataError on a fault.
void CheckAnimatorFile(const std::string& a_name);

}  // namespace engine
