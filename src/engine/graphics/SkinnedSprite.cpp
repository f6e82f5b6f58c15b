/*
 * Bends a picture by moving the points of a grid with weighted bone matrices. Binding measures
 * each bone against the picture at rest and leads to a grid with one weight for each point and
 * binding; these are kept between frames. Each draw rebuilds what has gone stale, refreshes the
 * bones' pose matrices, then blends the points into world space and hands the triangles to the
 * batch.
 */
#include "engine/graphics/SkinnedSprite.h"

#include <numeric>

#include <glm/matrix.hpp>

#include "engine/core/Node.h"
#include "engine/graphics/Bone.h"

namespace engine {
namespace {

constexpr int kMostCells = 64;
/// At softness 1, a joint blends over about this share of the picture's shorter side.
constexpr float kJointWidth = 0.8f;
// Keeps the joint width above zero at softness 0, since distances are divided by it.
constexpr float kLeastSoftness = 0.01f;
/// How sharply a bone's pull falls off with the square of the distance.
constexpr float kFalloff = 3;

// Climbs from the first node until the second lies under the node reached; null if that never
// happens or the second is null.
const Node* CommonAncestor(const Node* a_first, const Node* a_second) {
    while (a_first && !(a_second && a_second->IsUnder(a_first))) a_first = a_first->Parent();
    return a_first;
}

float DistanceToSegment(Vec2 a_point, Vec2 a_from, Vec2 a_to) {
    const Vec2 along = a_to - a_from;
    const float share = InverseLerp(0, glm::dot(along, along), glm::dot(a_point - a_from, along));
    return glm::distance(a_point, a_from + along * share);
}

}  // namespace

void SkinnedSprite::Describe(Fields<SkinnedSprite>& a_fields) {
    a_fields.Inherit<ArtDrawable>();
    a_fields.Add("bones", &SkinnedSprite::m_bones);
    a_fields.Add("cells", &SkinnedSprite::m_cells);
    a_fields.Add("softness", &SkinnedSprite::m_softness);
}

void SkinnedSprite::OnCreate() {
    m_home = GetNode()->Parent();
    m_placeInHome = GetNode()->LocalMatrix();
}

std::vector<Bone*> SkinnedSprite::Bones() const {
    return {m_bones.begin(), m_bones.end()};
}

void SkinnedSprite::SetBones(const std::vector<Bone*>& a_bones) {
    m_bones.assign(a_bones.begin(), a_bones.end());
    m_isBound = false;
}

void SkinnedSprite::Bind() {
    m_isBound = true;
    m_bindings.clear();
    for (Bone* bone : m_bones) {
        if (!bone) continue;
        const Node* shared = CommonAncestor(bone->GetNode(), m_home);
        // Read right to left: from the picture to its first parent, up to the shared ancestor at
        // rest, then down into the bone.
        const Mat4 toBone =
            glm::inverse(Bone::RestMatrix(bone->GetNode(), shared)) * Bone::RestMatrix(m_home, shared) * m_placeInHome;
        const Mat4 fromBone = glm::inverse(toBone);
        m_bindings.push_back({bone, toBone, fromBone[3], fromBone * Vec4(bone->Tip(), 1), Mat4(1)});
    }
    BuildGrid();
}

void SkinnedSprite::BuildGrid() {
    m_gridPlacement = Place();
    const Vec2 size = glm::abs(m_gridPlacement.m_span);
    // With fewer than two bones every point has the same weights, so one cell is enough.
    const int alongLongerSide = m_bindings.size() < 2 ? 1 : std::clamp(m_cells, 1, kMostCells);
    // Keeps cells roughly square: a 4 by 1 picture with 16 along the longer side gets 16 by 4.
    // Rounding up leaves at least one cell across the shorter side.
    const Vec2i cells = glm::ceil(size / std::max(size.x, size.y) * static_cast<float>(alongLongerSide));
    m_shares.clear();
    m_weights.clear();
    m_indices.clear();
    for (int row = 0; row <= cells.y; ++row) {
        for (int column = 0; column <= cells.x; ++column) {
            const auto here = static_cast<int>(m_shares.size());
            AppendWeights(m_gridPlacement.At(m_shares.emplace_back(Vec2(column, row) / Vec2(cells))));
            // The last row and column only close the cells before them and start none.
            if (row == cells.y || column == cells.x) continue;
            const int above = here + cells.x + 1;
            for (const int index : {here, here + 1, above + 1, here, above + 1, above}) {
                m_indices.push_back(static_cast<uint16_t>(index));
            }
        }
    }
}

// Appends one weight for each binding, in their order, scaled to sum to 1. Before scaling, a bone
// one joint width away pulls with (1 + 1)^-3 = 1/8, against 1 for a bone that runs through the
// point.
void SkinnedSprite::AppendWeights(Vec2 a_point) {
    const Vec2 size = glm::abs(m_gridPlacement.m_span);
    const float jointWidth = std::min(size.x, size.y) * kJointWidth * std::max(m_softness, kLeastSoftness);
    const size_t first = m_weights.size();
    for (const Binding& binding : m_bindings) {
        const float distance = DistanceToSegment(a_point, binding.m_head, binding.m_tip) / jointWidth;
        m_weights.push_back(std::pow(1 + distance * distance, -kFalloff));
    }
    const std::span added = std::span(m_weights).subspan(first);
    const float total = std::accumulate(added.begin(), added.end(), 0.0f);
    for (float& weight : added) weight /= total;
}

bool SkinnedSprite::UpdatePose() {
    if (!Art() || Size().x == 0 || Size().y == 0) return false;
    // Bind leaves out empty references, so a bone that is gone drops out here, before its node is
    // read below.
    if (!m_isBound || std::ranges::any_of(m_bindings, [](const Binding& a_binding) { return !a_binding.m_bone; }))
        Bind();
    if (Place() != m_gridPlacement) BuildGrid();
    for (Binding& binding : m_bindings) binding.m_pose = binding.m_bone->GetNode()->WorldMatrix() * binding.m_toBone;
    return true;
}

Vec3 SkinnedSprite::Pose(Vec2 a_point, const float* a_weights) const {
    if (m_bindings.empty()) return GetNode()->LocalToWorld({a_point, 0});
    Vec3 posed(0);
    for (const Binding& binding : m_bindings) posed += *a_weights++ * Vec3(binding.m_pose * Vec4(a_point, 0, 1));
    return posed;
}

void SkinnedSprite::Draw(Batch& a_batch) {
    if (!UpdatePose()) return;
    m_vertices.clear();
    for (size_t point = 0; point < m_shares.size(); ++point) {
        const float* weights = m_weights.data() + point * m_bindings.size();
        m_vertices.push_back({Pose(m_gridPlacement.At(m_shares[point]), weights), Art()->m_uv.At(m_shares[point])});
    }
    // The vertices are already in world space.
    a_batch.SetTransform(Mat4(1));
    a_batch.SetTexture(Art()->m_texture);
    a_batch.Triangles(m_vertices, m_indices);
}

}  // namespace engine
