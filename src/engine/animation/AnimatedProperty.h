#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Field;

/// The kinds of place that a track can write to.
enum class PropertyKind { Position, RootMotion, Angles, Scale, Alpha, Active, Enabled, Field };

/// What a property name means on a node itself.
struct NodeProperty {
    static const NodeProperty* Find(std::string_view a_name);

    std::string_view m_name;
    PropertyKind m_kind;
    AnimationTrack::Mode m_defaultMode;
    /// A single axis, or -1 for the whole value.
    int m_axis;
};

/// One value in the scene that animation drives. It either glides, as up to four numbers, or steps between keys.
/// Once its node or component is gone it does nothing.
class AnimatedProperty {
public:
    /// Nothing for an optional target that is missing; any other miss throws a DataError.
    static std::optional<AnimatedProperty> Find(const AnimationTrack& a_track, Node& a_root);

    bool IsSameAs(const AnimatedProperty& a_other) const;
    bool Glides() const { return Width() > 0; }
    bool IsColor() const;
    bool IsRootMotion() const { return m_kind == PropertyKind::RootMotion; }

    /// The axes that the track drives. Throws a DataError when its values do not suit this property.
    glm::bvec4 AxesOf(const AnimationTrack& a_track) const;

    Vec4 Read() const;
    void Write(Vec4 a_value);

    /// Steps to a key; null goes back to the value from before the first step.
    void Step(const CurveKey* a_key, SourceLocation a_where);
    /// Throws a DataError when the field cannot take one of the track's texts.
    void CheckSteps(const AnimationTrack& a_track) const;

private:
    bool FindField(const AnimationTrack& a_track, const Node& a_node);
    int Width() const;
    bool IsFlag() const;
    void StepField(const CurveKey* a_key, SourceLocation a_where);

    PropertyKind m_kind = PropertyKind::Field;
    Ref<Node> m_node;
    Ref<Component> m_component;
    const Field* m_field = nullptr;
    const CurveKey* m_step = nullptr;
    bool m_restFlag = false;
    /// A component of the same type, on no node: the only place that can keep a rest value of any field type.
    std::unique_ptr<Component> m_restKeeper;
};

}  // namespace engine
