#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Playhead.h"

namespace engine {

/// Mixes clips, layer over layer, and shows the result on a subtree. It takes a value's rest when some clip begins
/// to drive it, and gives it back when none does any more.
class Pose {
public:
    explicit Pose(Node& a_root, size_t a_layerCount = 1) : m_root(a_root), m_layers(a_layerCount) {}

    /// Throws a DataError when a track or an event of the clip has nothing to act on below the node.
    static void Check(const AnimationClip& a_clip, Node& a_root);

    void SetBlending(size_t a_layer, float a_weight, bool a_isAdditive);
    /// Keeps the layer as it was last sampled, to fade from.
    void BeginFade(size_t a_layer) { m_layers[a_layer].m_fadeFrom = m_layers[a_layer].m_mixes; }
    void Sample(size_t a_layer, const std::shared_ptr<const AnimationClip>& a_clip, double a_position,
                float a_fadeShare = 1);

    /// Takes the events of sampled clips that Show is to send.
    CrossedEvents& Events() { return m_events; }
    /// Writes the values, then sends the events.
    void Show();

private:
    /// What a layer makes of a value: below * m_below + rest * m_rest + m_constant. Absolute, relative and absent
    /// tracks all take this form, and so does any fade between them.
    struct Mix {
        Vec4 m_below{1};
        Vec4 m_rest{0};
        Vec4 m_constant{0};
        const CurveKey* m_step = nullptr;
        SourceLocation m_stepSource;
    };

    struct Layer {
        /// One for each slot.
        std::vector<Mix> m_mixes;
        std::vector<Mix> m_fadeFrom;
        float m_weight = 1;
        bool m_isAdditive = false;
    };

    struct Slot {
        AnimatedProperty m_property;
        Vec4 m_rest{0};
        glm::bvec4 m_isHeld{false};
    };

    struct BoundTrack {
        const AnimationTrack* m_track;
        size_t m_slot;
        glm::bvec4 m_axes;
    };

    struct BoundClip {
        std::shared_ptr<const AnimationClip> m_clip;
        std::vector<BoundTrack> m_tracks;
    };

    const BoundClip& Bind(const std::shared_ptr<const AnimationClip>& a_clip);
    size_t SlotFor(AnimatedProperty a_property);
    void SampleTrack(Layer& a_layer, const BoundTrack& a_bound, float a_keyTime, double a_position) const;
    void Fade(Layer& a_layer, float a_share) const;
    void ShowGliding(size_t a_slot);
    void ShowStepping(size_t a_slot);
    void SendEvents();

    Node& m_root;
    std::vector<Layer> m_layers;
    /// Writing a value can run hooks that bind further clips, so slots must not move.
    std::deque<Slot> m_slots;
    std::vector<BoundClip> m_clips;
    CrossedEvents m_events;
};

}  // namespace engine
