/*
 * Changes a node's position, scale and angles through a few pairs of getter and setter, so that
 * the many small functions differ only in the pair and the axis they pass on. Setting all three
 * axes writes without reading. Setting one axis, or adding, reads the whole vector, changes it and
 * writes it back. No state is kept between calls, and each change is written to the node before
 * the call returns.
 */
#include "framework/util/KVO_TransformExtensions.h"

using engine::Node;
using engine::Vec3;

namespace KVO_TransformExtensions {
namespace {

/// How one vector of the transform is read and written.
struct Property {
    // Plain function pointers let the pairs below be compile-time constants; lambdas without
    // captures convert to them.
    Vec3 (*m_get)(const Node*);
    void (*m_set)(Node*, Vec3);

    void Add(Node* a_node, Vec3 a_amount) const { m_set(a_node, m_get(a_node) + a_amount); }
    // Keeps the other two axes by reading them first: (1, 2, 3) with axis kY and value 5 is
    // written back as (1, 5, 3).
    void SetAxis(Node* a_node, int a_axis, float a_value) const {
        Vec3 value = m_get(a_node);
        value[a_axis] = a_value;
        m_set(a_node, value);
    }
};

// Indices into a Vec3, in the same order as the x, y, z of the braced values below.
constexpr int kX = 0, kY = 1, kZ = 2;

// The counterpart of EulerAngles: the two together let kEulerAngles treat a world rotation as a
// vector of degrees.
void SetWorldAngles(Node* a_node, Vec3 a_degrees) {
    a_node->SetWorldRotation(engine::EulerToQuat(a_degrees));
}

constexpr Property kPosition{[](const Node* a_node) { return a_node->WorldPosition(); },
                             [](Node* a_node, Vec3 a_value) { a_node->SetWorldPosition(a_value); }};
constexpr Property kLocalPosition{[](const Node* a_node) { return a_node->LocalPosition(); },
                                  [](Node* a_node, Vec3 a_value) { a_node->SetLocalPosition(a_value); }};
constexpr Property kLocalScale{[](const Node* a_node) { return a_node->LocalScale(); },
                               [](Node* a_node, Vec3 a_value) { a_node->SetLocalScale(a_value); }};
constexpr Property kLocalEulerAngles{[](const Node* a_node) { return a_node->LocalAngles(); },
                                     [](Node* a_node, Vec3 a_value) { a_node->SetLocalAngles(a_value); }};
// EulerAngles is defined further down, but the header has declared it, so its address can be taken
// here.
constexpr Property kEulerAngles{EulerAngles, SetWorldAngles};

}  // namespace

// The node must not be null, since its name is read at once. A match deep under the first child
// comes before a match that is itself the second child.
Node* FindRecursively(Node* a_node, std::string_view a_name) {
    if (a_node->Name() == a_name) return a_node;
    for (Node* child : a_node->Children()) {
        if (Node* found = FindRecursively(child, a_name)) return found;
    }
    return nullptr;
}

// Works the angles out from the world rotation on each call. Several sets of angles describe one
// rotation, so the result can differ from the numbers last passed to SetEulerAngles.
Vec3 EulerAngles(const Node* a_node) {
    return engine::QuatToEuler(a_node->WorldRotation());
}

void SetPosition(Node* a_node, float a_x, float a_y, float a_z) {
    kPosition.m_set(a_node, {a_x, a_y, a_z});
}
// The world position is read and written whole, so under a turned parent a change of world x can
// alter more than one local axis.
void SetPositionX(Node* a_node, float a_x) {
    kPosition.SetAxis(a_node, kX, a_x);
}
void SetPositionY(Node* a_node, float a_y) {
    kPosition.SetAxis(a_node, kY, a_y);
}
void SetPositionZ(Node* a_node, float a_z) {
    kPosition.SetAxis(a_node, kZ, a_z);
}
// The amount is along the world axes, whichever way the node is turned.
void AddPosition(Node* a_node, float a_x, float a_y, float a_z) {
    kPosition.Add(a_node, {a_x, a_y, a_z});
}
// The zeros leave the other two axes as they were read.
void AddPositionX(Node* a_node, float a_x) {
    kPosition.Add(a_node, {a_x, 0, 0});
}
void AddPositionY(Node* a_node, float a_y) {
    kPosition.Add(a_node, {0, a_y, 0});
}
void AddPositionZ(Node* a_node, float a_z) {
    kPosition.Add(a_node, {0, 0, a_z});
}

// Relative to the parent, so the same numbers put nodes under different parents in different
// places.
void SetLocalPosition(Node* a_node, float a_x, float a_y, float a_z) {
    kLocalPosition.m_set(a_node, {a_x, a_y, a_z});
}
void SetLocalPositionX(Node* a_node, float a_x) {
    kLocalPosition.SetAxis(a_node, kX, a_x);
}
void SetLocalPositionY(Node* a_node, float a_y) {
    kLocalPosition.SetAxis(a_node, kY, a_y);
}
void SetLocalPositionZ(Node* a_node, float a_z) {
    kLocalPosition.SetAxis(a_node, kZ, a_z);
}
// The amount is in the parent's space: a parent scaled by 2 makes a step of 3 cover 6 in the
// world.
void AddLocalPosition(Node* a_node, float a_x, float a_y, float a_z) {
    kLocalPosition.Add(a_node, {a_x, a_y, a_z});
}
void AddLocalPositionX(Node* a_node, float a_x) {
    kLocalPosition.Add(a_node, {a_x, 0, 0});
}
void AddLocalPositionY(Node* a_node, float a_y) {
    kLocalPosition.Add(a_node, {0, a_y, 0});
}
void AddLocalPositionZ(Node* a_node, float a_z) {
    kLocalPosition.Add(a_node, {0, 0, a_z});
}

void SetLocalScale(Node* a_node, float a_x, float a_y, float a_z) {
    kLocalScale.m_set(a_node, {a_x, a_y, a_z});
}
void SetLocalScaleX(Node* a_node, float a_x) {
    kLocalScale.SetAxis(a_node, kX, a_x);
}
void SetLocalScaleY(Node* a_node, float a_y) {
    kLocalScale.SetAxis(a_node, kY, a_y);
}
void SetLocalScaleZ(Node* a_node, float a_z) {
    kLocalScale.SetAxis(a_node, kZ, a_z);
}
// Adds to the factors and does not multiply them: a scale of 2 with an amount of 0.5 becomes 2.5.
void AddLocalScale(Node* a_node, float a_x, float a_y, float a_z) {
    kLocalScale.Add(a_node, {a_x, a_y, a_z});
}
// Zero is the neutral amount for the other axes, because this is a sum; 1 would enlarge them.
void AddLocalScaleX(Node* a_node, float a_x) {
    kLocalScale.Add(a_node, {a_x, 0, 0});
}
void AddLocalScaleY(Node* a_node, float a_y) {
    kLocalScale.Add(a_node, {0, a_y, 0});
}
void AddLocalScaleZ(Node* a_node, float a_z) {
    kLocalScale.Add(a_node, {0, 0, a_z});
}

void SetEulerAngles(Node* a_node, float a_x, float a_y, float a_z) {
    kEulerAngles.m_set(a_node, {a_x, a_y, a_z});
}
// The two kept angles are those that EulerAngles works out from the rotation, which need not be
// the ones set before.
void SetEulerAnglesX(Node* a_node, float a_x) {
    kEulerAngles.SetAxis(a_node, kX, a_x);
}
void SetEulerAnglesY(Node* a_node, float a_y) {
    kEulerAngles.SetAxis(a_node, kY, a_y);
}
void SetEulerAnglesZ(Node* a_node, float a_z) {
    kEulerAngles.SetAxis(a_node, kZ, a_z);
}
// Sums degrees axis by axis, which in general is not the same as turning the node further by a
// second rotation. A sum may pass a full turn: 350 + 20 gives 370, the same rotation as 10.
void AddEulerAngles(Node* a_node, float a_x, float a_y, float a_z) {
    kEulerAngles.Add(a_node, {a_x, a_y, a_z});
}
void AddEulerAnglesX(Node* a_node, float a_x) {
    kEulerAngles.Add(a_node, {a_x, 0, 0});
}
void AddEulerAnglesY(Node* a_node, float a_y) {
    kEulerAngles.Add(a_node, {0, a_y, 0});
}
void AddEulerAnglesZ(Node* a_node, float a_z) {
    kEulerAngles.Add(a_node, {0, 0, a_z});
}

void SetLocalEulerAngles(Node* a_node, float a_x, float a_y, float a_z) {
    kLocalEulerAngles.m_set(a_node, {a_x, a_y, a_z});
}
// Unlike the world version, this goes through the node's own local angles, with no conversion to
// or from a quaternion here.
void SetLocalEulerAnglesX(Node* a_node, float a_x) {
    kLocalEulerAngles.SetAxis(a_node, kX, a_x);
}
void SetLocalEulerAnglesY(Node* a_node, float a_y) {
    kLocalEulerAngles.SetAxis(a_node, kY, a_y);
}
void SetLocalEulerAnglesZ(Node* a_node, float a_z) {
    kLocalEulerAngles.SetAxis(a_node, kZ, a_z);
}
void AddLocalEulerAngles(Node* a_node, float a_x, float a_y, float a_z) {
    kLocalEulerAngles.Add(a_node, {a_x, a_y, a_z});
}
void AddLocalEulerAnglesX(Node* a_node, float a_x) {
    kLocalEulerAngles.Add(a_node, {a_x, 0, 0});
}
void AddLocalEulerAnglesY(Node* a_node, float a_y) {
    kLocalEulerAngles.Add(a_node, {0, a_y, 0});
}
void AddLocalEulerAnglesZ(Node* a_node, float a_z) {
    kLocalEulerAngles.Add(a_node, {0, 0, a_z});
}

}  // namespace KVO_TransformExtensions
