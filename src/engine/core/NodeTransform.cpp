/*
 * Sets a node's local transform and derives its world transform through the chain of parents. A
 * setter that changes a value marks the node and its subtree stale; UpdateMatrix rebuilds the
 * matrix on top of the parent's and clears the mark.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Node.h"

namespace engine {

void Node::SetLocalPosition(Vec3 a_position) {
    if (std::exchange(m_position, a_position) != a_position) MarkMatrixStale();
}

void Node::SetLocalAngles(Vec3 a_degrees) {
    if (std::exchange(m_angles, a_degrees) != a_degrees) MarkMatrixStale();
}

void Node::SetLocalScale(Vec3 a_scale) {
    if (std::exchange(m_scale, a_scale) != a_scale) MarkMatrixStale();
}

Quat Node::WorldRotation() const {
    return m_parent ? m_parent->WorldRotation() * LocalRotation() : LocalRotation();
}

Vec3 Node::WorldScale() const {
    return m_parent ? m_parent->WorldScale() * m_scale : m_scale;
}

void Node::SetWorldPosition(Vec3 a_position) {
    SetLocalPosition(m_parent ? m_parent->WorldToLocal(a_position) : a_position);
}

// For unit quaternions the conjugate is the inverse, so this solves parent * local = world for
// local.
void Node::SetWorldRotation(const Quat& a_rotation) {
    SetLocalRotation(m_parent ? glm::conjugate(m_parent->WorldRotation()) * a_rotation : a_rotation);
}

Vec3 Node::WorldToLocal(Vec3 a_point) const {
    // Undone level by level and not by the matrix's inverse, which a scale of 0 on any one axis would spoil.
    Vec3 point = (m_parent ? m_parent->WorldToLocal(a_point) : a_point) - m_position;
    if (m_angles != Vec3(0)) point = glm::conjugate(LocalRotation()) * point;
    // With position (10, 0, 0), no rotation and scale 2, the point (14, 0, 0) becomes (2, 0, 0).
    // An axis of scale 0 gives 0 instead of dividing by zero.
    for (int axis = 0; axis < 3; ++axis) point[axis] = m_scale[axis] == 0 ? 0 : point[axis] / m_scale[axis];
    return point;
}

void Node::MarkMatrixStale() {
    // Below a stale node everything is stale already.
    if (std::exchange(m_isMatrixStale, true)) return;
    TellWatchers();
    for (Node* child : m_children) child->MarkMatrixStale();
}

Mat4 Node::LocalMatrix() const {
    Mat4 local = m_angles == Vec3(0) ? Mat4(1) : glm::mat4_cast(LocalRotation());
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts before
    // rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= m_scale[axis];
    local[3] = Vec4(m_position, 1);
    return local;
}

void Node::UpdateMatrix() const {
    m_worldMatrix = m_parent ? m_parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
    m_isMatrixStale = false;
    ++m_transformVersion;
}

}  // namespace engine
