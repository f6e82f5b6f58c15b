/*
 * Builds clips from data: `Read` takes the map's settings itself, sends each key with a dot
 * through `AddTracks` and each event through `ReadEvent`, then works out the length. It adds to
 * what the clip already holds, so a clip copied from another can be extended. When playing,
 * `KeyTime` turns a position into a time on the curves, and `FindBelow` turns the path of a track
 * or event into a node.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Notation.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

using namespace notation;
using Mode = AnimationTrack::Mode;

/// Takes the marks off a property's name.
Mode TakeMode(std::string_view& a_property, bool a_isOfComponent) {
    if (TakeSuffix(a_property, '=')) return Mode::Absolute;
    if (TakeSuffix(a_property, '+')) return Mode::Offset;
    const NodeProperty* own = a_isOfComponent ? nullptr : NodeProperty::Find(a_property);
    return own ? own->m_defaultMode : Mode::Absolute;
}

// Factor passes 1 to the parser and the other modes pass 0, the values that change nothing when
// multiplied or added. Parse errors are raised again at the place in the data.
Curve ReadCurve(const DataNode& a_data, Easing a_easing, Mode a_mode) {
    try {
        return Curve::Parse(a_data.AsString(), a_easing, a_mode == Mode::Factor ? 1.0f : 0.0f);
    } catch (const std::invalid_argument& error) {
        a_data.Fail(error.what());
    }
}

AnimationEvent ReadEvent(std::string_view a_text, const DataNode& a_source) {
    const Words words = Split(a_text, " \n");
    // The count is tested first because an empty text has no first word to read.
    const auto time = words.size() >= 2 ? ToNumber(words[0]) : std::nullopt;
    if (!time || *time < 0 || words.size() > 3) a_source.FailExpecting("events like '.2 Method, .5 Method argument'");

    AnimationEvent event;
    event.m_time = *time;
    event.m_target.m_where = a_source.Where();
    std::string_view method = words[1];
    event.m_target.m_isOptional = TakeSuffix(method, '?');
    // The last dot parts path from method: `Arm/Hand.Wave?` gives the path `Arm/Hand`, the method
    // `Wave` and an optional target.
    if (const size_t dot = method.rfind('.'); dot != std::string_view::npos) {
        event.m_target.m_path = method.substr(0, dot);
        method.remove_prefix(dot + 1);
    }
    event.m_method = method;
    if (words.size() == 3) event.m_argument = std::string(words[2]);
    return event;
}

// Needs the events sorted, as it takes the last one for the latest. Waves count only when no key
// or event lies after 0: a key at .5 beside a wave of period 2 gives .5, the wave alone gives 2.
float NaturalLength(const AnimationClip& a_clip) {
    float lastKey = a_clip.m_events.empty() ? 0 : a_clip.m_events.back().m_time;
    float longestWave = 0;
    for (const AnimationTrack& track : a_clip.m_tracks) {
        if (track.m_curve.m_wave) {
            longestWave = std::max(longestWave, track.m_curve.m_wave->m_period);
        } else {
            lastKey = std::max(lastKey, track.m_curve.m_keys.back().m_time);
        }
    }
    return lastKey > 0 ? lastKey : longestWave;
}

}  // namespace

Easing ReadEasing(const DataNode& a_data) {
    const auto easing = Easing::Parse(a_data.AsString());
    if (!easing) a_data.FailExpecting("an easing such as linear, smooth or outBack");
    return *easing;
}

Node* ClipTarget::FindBelow(Node& a_root) const {
    Node* node = &a_root;
    for (std::string_view rest = m_path; node && !rest.empty();) {
        const size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        // A name that is not found leaves null, which ends the loop and is returned.
        node = name == ".." ? node->Parent() : node->FindNearest(name);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
    }
    return node;
}

void AnimationClip::Read(const DataNode& a_data, Easing a_defaultEasing) {
    if (const DataNode* ease = a_data.Find("ease")) a_defaultEasing = ReadEasing(*ease);
    for (const DataNode& entry : a_data.AsMap()) {
        const std::string& key = entry.Key();
        if (key.find('.') != std::string::npos) AddTracks(key, entry, a_defaultEasing);
        if (key == "loop") m_loops = entry.AsBool();
        if (key == "length") m_givenLength = entry.AsFloat();
        if (key == "events") {
            for (const auto text : Split(entry.AsString(), ",")) m_events.push_back(ReadEvent(text, entry));
        }
    }
    // Sorting must come before the length is worked out. Being stable, it keeps events of the same
    // time in the order they were added.
    std::ranges::stable_sort(m_events, {}, &AnimationEvent::m_time);
    // A length given by a copied clip still holds here, unless this map gives its own.
    m_length = m_givenLength.value_or(NaturalLength(*this));
    if (m_length < (m_events.empty() ? 0 : m_events.back().m_time)) {
        a_data.Fail("the length must not be below 0 or the time of the last event");
    }
}

void AnimationClip::AddTracks(std::string_view a_key, const DataNode& a_curve, Easing a_defaultEasing) {
    const size_t dot = a_key.find('.');
    const Words names = Split(a_key.substr(dot), ".");
    if (names.empty() || names.size() > 2) a_curve.Fail("expected 'Node.property' or 'Node.Component.field'");

    AnimationTrack track;
    std::string_view property = names.back();
    track.m_mode = TakeMode(property, names.size() == 2);
    track.m_property = property;
    if (names.size() == 2) track.m_component = names[0];
    track.m_curve = ReadCurve(a_curve, a_defaultEasing, track.m_mode);

    // A key that starts with a dot means the animated node itself, hence the one empty path.
    // `ArmL, ArmR.rot` makes two tracks with the same curve.
    for (std::string_view path : dot == 0 ? Words{""} : Split(a_key.substr(0, dot), ", ")) {
        const bool isOptional = TakeSuffix(path, '?');
        track.m_target = {std::string(path), isOptional, a_curve.Where()};
        m_tracks.push_back(track);
    }
}

float AnimationClip::KeyTime(double a_position) const {
    // `Repeats` is false for a length of 0, so the division below never meets one. With a length
    // of 2, position 5 gives 5 - 2 * 2 = 1.
    if (!Repeats()) return std::min(float(a_position), m_length);
    return float(a_position - std::floor(a_position / m_length) * m_length);
}

}  // namespace engine
