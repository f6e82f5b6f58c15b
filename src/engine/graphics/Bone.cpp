/*
 * Stores the local matrix that a node has when its bone is created, and chains these matrices into
 * transforms that ignore the current pose.
 */
#include "engine/graphics/Bone.h"

#include "engine/core/Node.h"

namespace engine {

void Bone::Describe(Fields<Bone>& a_fields) {
    a_fields.Add("tip", &Bone::m_tip);
}

void Bone::OnCreate() {
    m_rest = GetNode()->LocalMatrix();
}

Vec3 Bone::Tip() const {
    if (m_tip) return *m_tip;
    for (const Node* child : GetNode()->Children()) {
        if (const Bone* bone = child->Get<Bone>()) return bone->m_rest[3];
    }
    return Vec3(0);
}

Mat4 Bone::RestMatrix(const Node* a_node, const Node* a_ancestor) {
    Mat4 matrix(1);
    // Nodes without a bone contribute their current matrix. The walk ends only at a_ancestor,
    // which must therefore be null or on the parent chain.
    for (const Node* node = a_node; node != a_ancestor; node = node->Parent()) {
        const Bone* bone = node->Get<Bone>();
        matrix = (bone ? bone->m_rest : node->LocalMatrix()) * matrix;
    }
    return matrix;
}

}  // namespace engine
