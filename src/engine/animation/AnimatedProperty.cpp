/*
 * Binds an animation track to what it drives: a property of a node, a component's enabled switch
 * or a component's field. Find resolves the names once; after that, values that blend pass through
 * Read and Write as four floats, with AxesOf telling which of them a track supplies. Flags and
 * other fields go through Step, which remembers the value from before the first key and puts it
 * back when no key applies. CheckSteps tries the text keys without touching the live component.
 */
#include "engine/animation/AnimatedProperty.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstring>

#include "engine/core/NameMentions.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

using Mode = AnimationTrack::Mode;
using Kind = PropertyKind;

// Stands in the axis column for a property that is not one single axis.
constexpr int kWhole = -1;
constexpr NodeProperty kNodeProperties[] = {
    {"pos", Kind::Position, Mode::Offset, kWhole},
    {"x", Kind::Position, Mode::Offset, 0},
    {"y", Kind::Position, Mode::Offset, 1},
    {"z", Kind::Position, Mode::Offset, 2},
    {"motion", Kind::RootMotion, Mode::Offset, kWhole},
    {"rx", Kind::Angles, Mode::Offset, 0},
    {"ry", Kind::Angles, Mode::Offset, 1},
    {"rot", Kind::Angles, Mode::Offset, 2},
    {"scale", Kind::Scale, Mode::Factor, kWhole},
    {"sx", Kind::Scale, Mode::Factor, 0},
    {"sy", Kind::Scale, Mode::Factor, 1},
    {"sz", Kind::Scale, Mode::Factor, 2},
    {"alpha", Kind::Alpha, Mode::Absolute, 0},
    {"active", Kind::Active, Mode::Absolute, kWhole},
};

[[noreturn]] void FailValue(const AnimationTrack& a_track, std::string_view a_expected, std::string_view a_found) {
    // A lone key may be the result of a forgotten comma, so the message gets a hint about it.
    const bool isConstant = a_track.m_curve.m_keys.size() == 1;
    throw DataError(a_track.m_target.m_where,
                    fmt::format("'{}' takes {}, found '{}'{}", a_track.m_property, a_expected, a_found,
                                isConstant ? " (without a comma, a track is a constant and has no time)" : ""));
}

template <class Test>
void RequireKeys(const AnimationTrack& a_track, std::string_view a_expected, Test a_test) {
    for (const CurveKey& key : a_track.m_curve.m_keys) {
        if (!a_test(key)) FailValue(a_track, a_expected, key.m_text);
    }
}

/// How many numbers the track's keys give; a single number may stand for all of them.
int CountNumbers(const AnimationTrack& a_track, int a_most) {
    int count = 1;
    // The count grows to the largest one given, up to the limit. Keys of 1, 2 and 1 numbers give 2
    // and pass; keys of 2 and 3 give 3, and the key with 2 is then refused.
    for (const CurveKey& key : a_track.m_curve.m_keys) count = std::clamp(key.m_numberCount, count, a_most);
    RequireKeys(a_track, count == 1 ? "one number" : fmt::format("1 or {} numbers", count),
                [&](const CurveKey& a_key) { return a_key.m_numberCount == 1 || a_key.m_numberCount == count; });
    return count;
}

}  // namespace

const NodeProperty* NodeProperty::Find(std::string_view a_name) {
    const auto* found = std::ranges::find(kNodeProperties, a_name, &NodeProperty::m_name);
    return found == std::end(kNodeProperties) ? nullptr : found;
}

std::optional<AnimatedProperty> AnimatedProperty::Find(const AnimationTrack& a_track, Node& a_root) {
    const ClipTarget& target = a_track.m_target;
    Node* node = target.FindBelow(a_root);
    AnimatedProperty property;
    property.m_node = node;
    // Node properties are looked up only when the track names no component. A component field that
    // shares a name such as "alpha" is therefore reached by naming its component.
    const NodeProperty* own = a_track.m_component.empty() ? NodeProperty::Find(a_track.m_property) : nullptr;
    if (own) property.m_kind = own->m_kind;
    if (node && (own || property.FindField(a_track, *node))) return property;

    // A missing node or field is quietly passed over for an optional target; for others it is a
    // data error that says which of the two was absent.
    if (target.m_isOptional) return std::nullopt;
    if (!node) throw DataError(target.m_where, fmt::format("'{}' has no node '{}'", a_root.Path(), target.m_path));
    throw DataError(target.m_where,
                    fmt::format("'{}' has no {} with a field '{}'", node->Path(),
                                a_track.m_component.empty() ? "component" : a_track.m_component, a_track.m_property));
}

bool AnimatedProperty::FindField(const AnimationTrack& a_track, const Node& a_node) {
    const bool isNamed = !a_track.m_component.empty();
    // The switch is not a described field, so it is recognised by name, and only on a named
    // component. Finding the component is then enough.
    if (isNamed && a_track.m_property == "enabled") m_kind = Kind::Enabled;
    for (const auto& component : a_node.Components()) {
        // The type must match exactly; a derived component is not found under its base's name.
        // Without a name, the first component that has the field wins.
        if (isNamed && &component->Type() != FindComponentType(a_track.m_component)) continue;
        m_component = component.get();
        m_field = component->Type().FindField(a_track.m_property);
        if (m_field || m_kind == Kind::Enabled) return true;
    }
    return false;
}

// Axes are not compared, so tracks for "x" and "y" of one node count as the same property.
bool AnimatedProperty::IsSameAs(const AnimatedProperty& a_other) const {
    return m_kind == a_other.m_kind && m_node.Ptr() == a_other.m_node.Ptr() &&
           m_component.Ptr() == a_other.m_component.Ptr() && m_field == a_other.m_field;
}

// The number of floats the value is made of, or 0 for flags and fields of other types. Read and
// Write copy this many floats from and to a field's memory, so a type listed here must be laid out
// as plain floats.
int AnimatedProperty::Width() const {
    if (m_kind == Kind::Active || m_kind == Kind::Enabled) return 0;
    if (m_kind == Kind::Alpha) return 1;
    if (m_kind != Kind::Field) return 3;
    switch (m_field->m_type->m_kind) {
        case FieldKind::Float: return 1;
        case FieldKind::Vec2: return 2;
        case FieldKind::Vec3: return 3;
        case FieldKind::Vec4:
        case FieldKind::Color: return 4;
        default: return 0;
    }
}

bool AnimatedProperty::IsColor() const {
    return m_field && m_field->m_type->m_kind == FieldKind::Color;
}

bool AnimatedProperty::IsFlag() const {
    return m_kind == Kind::Active || m_kind == Kind::Enabled || (m_field && m_field->m_type->m_kind == FieldKind::Bool);
}

glm::bvec4 AnimatedProperty::AxesOf(const AnimationTrack& a_track) const {
    if (!Glides() || IsColor()) {
        if (a_track.m_curve.m_wave) FailValue(a_track, "keys", "wave");
        if (IsColor())
            RequireKeys(a_track, "a colour", [](const CurveKey& a_key) { return a_key.m_color.has_value(); });
        if (IsFlag()) RequireKeys(a_track, "on or off", [](const CurveKey& a_key) { return a_key.m_flag.has_value(); });
        return glm::bvec4(true);
    }
    const glm::ivec4 axes(0, 1, 2, 3);
    // Fields are driven as a whole. Among node properties, "y" has axis 1 and gives a mask with
    // just the second part set.
    const int axis = m_field ? kWhole : NodeProperty::Find(a_track.m_property)->m_axis;
    const int count = CountNumbers(a_track, axis == kWhole ? Width() : 1);
    if (axis != kWhole) return glm::equal(axes, glm::ivec4(axis));
    // Nodes are flat unless a track says otherwise.
    const int implied = m_field ? Width() : 2;
    return glm::lessThan(axes, glm::ivec4(count == 1 ? implied : count));
}

Vec4 AnimatedProperty::Read() const {
    const Node* node = m_node;
    Component* component = m_component;
    Vec4 value(0);
    if (!node) return value;
    switch (m_kind) {
        case Kind::Position:
        case Kind::RootMotion: return {node->LocalPosition(), 0};
        case Kind::Angles: return {node->LocalAngles(), 0};
        case Kind::Scale: return {node->LocalScale(), 0};
        case Kind::Alpha: value.x = node->Alpha(); break;
        case Kind::Active: value.x = node->IsActive(); break;
        case Kind::Enabled: value.x = component && component->IsEnabled(); break;
        case Kind::Field:
            if (component && IsFlag()) value.x = *static_cast<const bool*>(m_field->In(component));
            // A flag has a width of 0, so this copies nothing over the value just read.
            if (component) std::memcpy(&value.x, m_field->In(component), sizeof(float) * size_t(Width()));
    }
    return value;
}

void AnimatedProperty::Write(Vec4 a_value) {
    Node* node = m_node;
    Component* component = m_component;
    // An unchanged value must not make matrices or text layouts stale.
    if (!node || a_value == Read()) return;
    switch (m_kind) {
        case Kind::Position:
        case Kind::RootMotion: return node->SetLocalPosition(Vec3(a_value));
        case Kind::Angles: return node->SetLocalAngles(Vec3(a_value));
        case Kind::Scale: return node->SetLocalScale(Vec3(a_value));
        case Kind::Alpha: return node->SetAlpha(std::clamp(a_value.x, 0.0f, 1.0f));
        case Kind::Active: return node->SetActive(a_value.x != 0);
        case Kind::Enabled:
            if (component) component->SetEnabled(a_value.x != 0);
            return;
        case Kind::Field:
            if (!component) return;
            if (IsFlag()) *static_cast<bool*>(m_field->In(component)) = a_value.x != 0;
            std::memcpy(m_field->In(component), &a_value.x, sizeof(float) * size_t(Width()));
            // The bytes were written past any setter, so the component must be told in order to
            // act on them.
            component->OnFieldsChanged();
    }
}

// A null key means that no step applies and the resting value is due. The key is remembered by
// address, so the curve must stay in place meanwhile.
void AnimatedProperty::Step(const CurveKey* a_key, SourceLocation a_where) {
    if (!a_key && !m_step) return;
    if (!IsFlag()) return StepField(a_key, a_where);
    // The resting value is taken only on entering from no key; later keys would otherwise save an
    // animated value. A flag at rest off goes on with its key and returns to off at null.
    if (!m_step) m_restFlag = Read().x != 0;
    m_step = a_key;
    Write(Vec4((a_key ? *a_key->m_flag : m_restFlag) ? 1 : 0, 0, 0, 0));
}

void AnimatedProperty::StepField(const CurveKey* a_key, SourceLocation a_where) {
    Component* component = m_component;
    // The same key is not applied twice, which saves reading its text each frame. A change made to
    // the field from elsewhere thus stays until the key changes.
    if (!component || a_key == m_step) return;
    const FieldType& type = *m_field->m_type;
    // The field's type is known only at run time, so a spare component of the same type serves as
    // storage for its resting value.
    if (!m_restKeeper) m_restKeeper = component->Type().m_create();
    void* rest = m_field->In(m_restKeeper.get());
    void* value = m_field->In(component);

    // Must come before the read below, which overwrites the live value.
    if (!m_step) type.m_clone(rest, value, {});
    m_step = a_key;
    if (a_key) {
        type.m_read(value, DataNode(DataNode::Kind::Scalar, a_where, a_key->m_text), {m_node});
    } else {
        type.m_clone(value, rest, {});
    }
    component->OnFieldsChanged();
}

void AnimatedProperty::CheckSteps(const AnimationTrack& a_track) const {
    if (Glides() || IsFlag()) return;
    // Keys are read into a throwaway component, so the live one keeps its value while each text
    // goes through the same reader that StepField uses.
    const auto scratch = m_component->Type().m_create();
    for (const CurveKey& key : a_track.m_curve.m_keys) {
        const DataNode text(DataNode::Kind::Scalar, a_track.m_target.m_where, key.m_text);
        m_field->m_type->m_read(m_field->In(scratch.get()), text, {m_node});
        if (m_field->m_namedKind) NameMentions::Note(m_field->m_namedKind, text);
    }
}

}  // namespace engine
