#pragma once

#include <memory>
#include <string_view>

#include "engine/animation/Animated.h"
#include "engine/animation/ClipHandle.h"

namespace engine {

struct AnimatorGraph;

/// Where one layer of an animator stands.
struct AnimatorState {
    /// Valid as long as the animator; empty for a layer that does not exist.
    std::string_view m_name;
    /// Times played through. It passes 1 in looping and empty states too, and is 1 while the animator is off.
    float m_normalizedTime = 1;
};

/// Plays layered state machines, steered by parameters, on its node's subtree. See docs/animation.md.
/// Unknown parameters and layers are ignored. Deactivating the node resets states, parameters and layer weights.
class Animator : public Animated {
public:
    static void Describe(Fields<Animator>& a_fields);

    Animator();
    ~Animator() override;

    void SetBool(std::string_view a_name, bool a_value) { SetFloat(a_name, a_value ? 1.0f : 0.0f); }
    void SetInt(std::string_view a_name, int a_value) { SetFloat(a_name, static_cast<float>(a_value)); }
    void SetFloat(std::string_view a_name, float a_value);
    bool GetBool(std::string_view a_name) const { return GetFloat(a_name) != 0; }
    int GetInt(std::string_view a_name) const { return static_cast<int>(GetFloat(a_name)); }
    float GetFloat(std::string_view a_name) const;

    /// The trigger stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view a_name);
    void ResetTrigger(std::string_view a_name) { SetFloat(a_name, 0); }
    void ResetAllTriggers();

    /// Cuts to the start of a state; false when the layer has none of that name.
    bool Play(std::string_view a_state, int a_layer = 0);

    /// During a cross-fade this is already the state being entered.
    AnimatorState CurrentState(int a_layer = 0) const;
    bool IsInState(std::string_view a_state, int a_layer = 0) const { return CurrentState(a_layer).m_name == a_state; }
    bool IsInTransition(int a_layer = 0) const;
    /// The state is current, or is still being faded out of.
    bool IsShowing(std::string_view a_state, int a_layer = 0) const;

    /// -1 when there is no layer of that name.
    int FindLayer(std::string_view a_name) const;
    void SetLayerWeight(int a_layer, float a_weight);

    /// On this animator alone, plays the clip in place of the state or clip named `a_slot`. An empty clip or an
    /// unknown slot changes nothing and gives false.
    bool OverrideClip(std::string_view a_slot, const ClipHandle& a_clip);

    void Advance(float a_seconds) override;
    void OnFieldsChanged() override;
    void OnDisable() override;
    void OnCheck() override;

private:
    struct Source {
        /// Reading one loads its graph and clips.
        static constexpr bool kIsLoadedAhead = true;

        void ReadData(const DataNode& a_data, const LoadContext&);

        std::shared_ptr<const AnimatorGraph> m_graph;
    };
    struct Run;

    Source m_source;
    std::unique_ptr<Run> m_run;
};

}  // namespace engine
