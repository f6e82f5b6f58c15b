#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Argument.h"
#include "engine/data/DataNode.h"

namespace engine {

class Node;

/// Names the node that a track or an event is for, below the animated node.
struct ClipTarget {
    Node* FindBelow(Node& a_root) const;

    /// Names joined by '/', each at any depth below the one before; empty for the animated node itself.
    std::string m_path;
    bool m_isOptional = false;
    SourceLocation m_where;
};

/// One property of one node over time.
struct AnimationTrack {
    /// How the curve's value relates to the property's rest value.
    enum class Mode { Absolute, Offset, Factor };

    ClipTarget m_target;
    /// Empty for the node's own properties, and for a field of whichever component has it.
    std::string m_component;
    std::string m_property;
    Mode m_mode = Mode::Absolute;
    Curve m_curve;
};

struct AnimationEvent {
    float m_time = 0;
    ClipTarget m_target;
    std::string m_method;
    Argument m_argument;
};

/// A motion: tracks and events over a length of time. It belongs to no node, so many can share it.
struct AnimationClip {
    /// Adds the tracks, events and settings of a map, and passes over its other keys.
    void Read(const DataNode& a_data, Easing a_defaultEasing);
    /// `a_key` reads like `Arm.rot`, `a_curve` like `0 0, .2 35`.
    void AddTracks(std::string_view a_key, const DataNode& a_curve, Easing a_defaultEasing);

    bool Repeats() const { return m_loops && m_length > 0; }
    /// Wraps a playing position into a looping clip, or holds it at the end of any other.
    float KeyTime(double a_position) const;

    std::string m_name;
    /// Where two drive the same value, the later one holds.
    std::vector<AnimationTrack> m_tracks;
    /// In order of time.
    std::vector<AnimationEvent> m_events;
    float m_length = 0;
    std::optional<float> m_givenLength;
    bool m_loops = false;
};

Easing ReadEasing(const DataNode& a_data);

}  // namespace engine
