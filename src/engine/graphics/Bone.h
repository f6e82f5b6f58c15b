#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

/// Marks a node that skinned sprites can follow, and remembers the pose it was created in.
class Bone : public Component {
public:
    static void Describe(Fields<Bone>& a_fields);

    /// Where it ends, in its node's coordinates: as given, or else at its first child bone.
    Vec3 Tip() const;

    /// From a node's coordinates to those of one of its ancestors (the world for null), with every bone at rest.
    static Mat4 RestMatrix(const Node* a_node, const Node* a_ancestor);

    void OnCreate() override;

private:
    std::optional<Vec3> m_tip;
    Mat4 m_rest{1};
};

}  // namespace engine
