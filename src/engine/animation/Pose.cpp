/*
 * Turns clip samples into values on a node's subtree. Each property driven by a clip gets one
 * slot, and each layer holds one mix per slot. Sample binds a clip on first use and rewrites the
 * layer's mixes, blending them with those kept by BeginFade while a fade runs. Show then folds the
 * layers over each other from first to last, writes each slot and sends the collected events.
 * SetBlending has to come before Sample, which bakes the additive flag into the mixes; the weight
 * is read only in Show.
 */
#include "engine/animation/Pose.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

/// What steps cannot be mixed, so it comes from the top layer that has at least this weight.
constexpr float kLeastSteppingWeight = 0.5f;

// A single number is spread over all four components, so the axes mask can later pick it for
// whichever axes the track drives. With a_isColor set, the key must hold a colour.
Vec4 ValueOf(const CurveKey& a_key, bool a_isColor) {
    if (a_isColor) return *a_key.m_color;
    return a_key.m_numberCount == 1 ? Vec4(a_key.m_numbers.x) : a_key.m_numbers;
}

Vec4 ValueAt(const Curve& a_curve, float a_keyTime, double a_position, bool a_isColor) {
    // A wave is computed from the unconverted position and has no keys, so the key time is ignored
    // here.
    if (a_curve.m_wave) return Vec4(a_curve.m_wave->At(a_position));
    const Curve::Span span = a_curve.SpanAt(a_keyTime);
    // Between keys 2 and 6, a share of 0.25 gives 2 + 4 * 0.25 = 3.
    const Vec4 from = ValueOf(*span.m_from, a_isColor);
    return from + (ValueOf(*span.m_to, a_isColor) - from) * span.m_share;
}

bool HasReceiver(const AnimationEvent& a_event, Node& a_root) {
    const Node* node = a_event.m_target.FindBelow(a_root);
    return node && std::ranges::any_of(node->Components(), [&](const auto& a_component) {
               return a_component->Type().FindMethod(a_event.m_method) != nullptr;
           });
}

DataError NoReceiver(const AnimationEvent& a_event, const Node& a_root) {
    const std::string& path = a_event.m_target.m_path;
    // The slash appears only when there is a path: root 'Hero' with path 'arm' reads 'Hero/arm',
    // with an empty path just 'Hero'.
    return {a_event.m_target.m_where, fmt::format("nothing on '{}{}{}' receives the event '{}'", a_root.Path(),
                                                  path.empty() ? "" : "/", path, a_event.m_method)};
}

}  // namespace

void Pose::Check(const AnimationClip& a_clip, Node& a_root) {
    for (const AnimationTrack& track : a_clip.m_tracks) {
        if (const auto property = AnimatedProperty::Find(track, a_root)) {
            // The axes are dropped here; Bind asks for them again and keeps them.
            property->AxesOf(track);
            property->CheckSteps(track);
        }
    }
    for (const AnimationEvent& event : a_clip.m_events) {
        if (!event.m_target.m_isOptional && !HasReceiver(event, a_root)) throw NoReceiver(event, a_root);
    }
}

void Pose::SetBlending(size_t a_layer, float a_weight, bool a_isAdditive) {
    m_layers[a_layer].m_weight = std::clamp(a_weight, 0.0f, 1.0f);
    m_layers[a_layer].m_isAdditive = a_isAdditive;
}

// A clip is known by its pointer, so a clip is bound once per pose, and a track that found no
// property then is not looked for again. The stored shared pointer keeps alive the tracks and keys
// that slots and mixes point into. The returned reference lasts only until another clip is bound.
const Pose::BoundClip& Pose::Bind(const std::shared_ptr<const AnimationClip>& a_clip) {
    const auto known = std::ranges::find(m_clips, a_clip, &BoundClip::m_clip);
    if (known != m_clips.end()) return *known;

    BoundClip bound{a_clip, {}};
    for (const AnimationTrack& track : a_clip->m_tracks) {
        // One faulty track is reported once and must not stop a state that something waits for.
        try {
            auto property = AnimatedProperty::Find(track, m_root);
            if (!property) continue;
            const glm::bvec4 axes = property->AxesOf(track);
            bound.m_tracks.push_back({&track, SlotFor(std::move(*property)), axes});
        } catch (const DataError& error) {
            Log::Error("{}", error.what());
        }
    }
    return m_clips.emplace_back(std::move(bound));
}

// Tracks of different clips that drive the same property share a slot, which is what lets layers
// and fades mix them.
size_t Pose::SlotFor(AnimatedProperty a_property) {
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        if (m_slots[slot].m_property.IsSameAs(a_property)) return slot;
    }
    m_slots.push_back({std::move(a_property)});
    // Every layer must have an entry for every slot, as mixes are indexed by slot unchecked. A
    // default mix is below * 1 + 0, so it lets the lower layers through.
    for (Layer& layer : m_layers) {
        layer.m_mixes.emplace_back();
        layer.m_fadeFrom.emplace_back();
    }
    return m_slots.size() - 1;
}

void Pose::Sample(size_t a_layer, const std::shared_ptr<const AnimationClip>& a_clip, double a_position,
                  float a_fadeShare) {
    const BoundClip& bound = Bind(a_clip);
    Layer& layer = m_layers[a_layer];
    // Properties that the last clip drove and this one does not must fall back to letting the
    // lower layers through. Bind comes first because it may add slots.
    std::ranges::fill(layer.m_mixes, Mix());
    const float keyTime = a_clip->KeyTime(a_position);
    for (const BoundTrack& track : bound.m_tracks) SampleTrack(layer, track, keyTime, a_position);
    if (a_fadeShare < 1) Fade(layer, a_fadeShare);
}

void Pose::SampleTrack(Layer& a_layer, const BoundTrack& a_bound, float a_keyTime, double a_position) const {
    const AnimationTrack& track = *a_bound.m_track;
    const AnimatedProperty& property = m_slots[a_bound.m_slot].m_property;
    Mix& mix = a_layer.m_mixes[a_bound.m_slot];
    if (!property.Glides()) {
        // Keys that step are not interpolated: the mix just points at the one the span starts
        // from.
        mix.m_step = track.m_curve.SpanAt(a_keyTime).m_from;
        mix.m_stepSource = track.m_target.m_where;
        return;
    }
    const Vec4 value = ValueAt(track.m_curve, a_keyTime, a_position, property.IsColor());
    const bool isFactor = track.m_mode == AnimationTrack::Mode::Factor;
    // An additive layer builds on what lies below, any other on the rest value. An offset of 3
    // becomes below * 1 + 3 or rest * 1 + 3, a factor of 2 becomes below * 2 or rest * 2, and an
    // absolute 5 is 0 + 5 in both cases. Axes outside the mask keep their default terms.
    const Vec4 ofBase = isFactor ? value : Vec4(track.m_mode == AnimationTrack::Mode::Offset ? 1 : 0);
    mix.m_below = glm::mix(mix.m_below, a_layer.m_isAdditive ? ofBase : Vec4(0), a_bound.m_axes);
    mix.m_rest = glm::mix(mix.m_rest, a_layer.m_isAdditive ? Vec4(0) : ofBase, a_bound.m_axes);
    mix.m_constant = glm::mix(mix.m_constant, isFactor ? Vec4(0) : value, a_bound.m_axes);
}

void Pose::Fade(Layer& a_layer, float a_share) const {
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        // The game has already moved by the old state's root motion; fading it out would walk that way back.
        if (m_slots[slot].m_property.IsRootMotion()) continue;
        const Mix& from = a_layer.m_fadeFrom[slot];
        Mix& mix = a_layer.m_mixes[slot];
        // The terms are blended, not finished values, so a track absent on one side fades too: a
        // constant going from 4 to 0 is 3 at share 0.25. Stepping keys are left out and switch at
        // once.
        for (const auto term : {&Mix::m_below, &Mix::m_rest, &Mix::m_constant}) {
            mix.*term = from.*term + (mix.*term - from.*term) * a_share;
        }
    }
}

void Pose::Show() {
    for (size_t slot = 0; slot < m_slots.size(); ++slot) {
        m_slots[slot].m_property.Glides() ? ShowGliding(slot) : ShowStepping(slot);
    }
    if (!m_events.empty()) SendEvents();
}

void Pose::ShowGliding(size_t a_slot) {
    Slot& slot = m_slots[a_slot];
    const Vec4 shown = slot.m_property.Read();
    // An axis that is not held shows its own value, which becomes the rest. A held axis shows what
    // this pose wrote, so its saved rest is kept.
    slot.m_rest = glm::mix(shown, slot.m_rest, slot.m_isHeld);

    Vec4 value = slot.m_rest;
    Vec4 influence(0);
    for (const Layer& layer : m_layers) {
        const Mix& mix = layer.m_mixes[a_slot];
        // With a rest of 10, an additive offset of 4 at weight 0.5 gives halfway between 10 and
        // 14, so 12.
        value = glm::mix(value, value * mix.m_below + slot.m_rest * mix.m_rest + mix.m_constant, layer.m_weight);
        // Measures how far the layers depart from passing the value through. Weight 0, an additive
        // offset of 0 or an additive factor of 1 adds nothing.
        influence += layer.m_weight * (glm::abs(mix.m_below - 1.0f) + glm::abs(mix.m_constant));
    }
    slot.m_isHeld = glm::greaterThan(influence, Vec4(0));
    // When the last influence ends, this writes the saved rest once more; the next Show reads the
    // property afresh.
    slot.m_property.Write(glm::mix(slot.m_rest, value, slot.m_isHeld));
}

void Pose::ShowStepping(size_t a_slot) {
    const Mix* top = nullptr;
    for (const Layer& layer : m_layers) {
        // Later layers overwrite the choice, so the last one with enough weight and a key wins.
        if (layer.m_weight >= kLeastSteppingWeight && layer.m_mixes[a_slot].m_step) top = &layer.m_mixes[a_slot];
    }
    m_slots[a_slot].m_property.Step(top ? top->m_step : nullptr, top ? top->m_stepSource : SourceLocation());
}

void Pose::SendEvents() {
    // A receiver may advance this same pose, which then collects and sends events of its own.
    CrossedEvents due;
    due.swap(m_events);
    for (const AnimationEvent* event : due) {
        Node* node = event->m_target.FindBelow(m_root);
        const bool isReceived = node && node->Send(event->m_method, event->m_argument);
        if (!isReceived && !event->m_target.m_isOptional) Log::Error("{}", NoReceiver(*event, m_root).what());
    }
    // Clearing keeps the capacity, so handing the vector back spares later events an allocation.
    due.clear();
    m_events.swap(due);
}

}  // namespace engine
