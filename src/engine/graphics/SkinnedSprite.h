#pragma once

#include <cstdint>
#include <vector>

#include "engine/graphics/ArtDrawable.h"
#include "engine/graphics/Batch.h"

namespace engine {

class Bone;

/// A picture that bends with bones. It is cut into a grid, and each point follows the bones nearest to it.
/// With no bones it is drawn rigidly at its node.
class SkinnedSprite : public ArtDrawable {
public:
    static void Describe(Fields<SkinnedSprite>& a_fields);

    std::vector<Bone*> Bones() const;
    /// Binds it to the rest pose of other bones, whatever pose they are in now.
    void SetBones(const std::vector<Bone*>& a_bones);

    void Draw(Batch& a_batch) override;
    void OnCreate() override;

private:
    struct Binding {
        Ref<Bone> m_bone;
        /// From the picture's node to the bone, at rest.
        Mat4 m_toBone;
        /// The bone's two ends over the picture, at rest.
        Vec2 m_head, m_tip;
        /// From the picture's node to the world, in the present pose.
        Mat4 m_pose;
    };

    void Bind();
    void BuildGrid();
    bool UpdatePose();
    void AppendWeights(Vec2 a_point);
    Vec3 Pose(Vec2 a_point, const float* a_weights) const;

    std::vector<Ref<Bone>> m_bones;
    int m_cells = 16;
    float m_softness = 1;

    /// Where it was created: dressing moves the node under a bone that may be in any pose.
    Ref<Node> m_home;
    Mat4 m_placeInHome{1};

    bool m_isBound = false;
    std::vector<Binding> m_bindings;
    Placement m_gridPlacement{};
    std::vector<Vec2> m_shares;
    /// For each grid point, one weight for each binding.
    std::vector<float> m_weights;
    std::vector<uint16_t> m_indices;
    std::vector<Batch::Vertex> m_vertices;
};

}  // namespace engine
