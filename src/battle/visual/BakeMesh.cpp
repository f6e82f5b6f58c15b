/*
 * Builds a chain of sprite copies beside this node at start and then, on every fourth step, hands
 * each copy's art and pose to its neighbour further down the list. The head of the list is read
 * here but not moved.
 */
#include "battle/visual/BakeMesh.h"

#include "engine/graphics/SkinnedSprite.h"

namespace {

constexpr int kCopyCount = 4;
constexpr int kStepsPerShift = 4;

}  // namespace

void BakeMesh::Describe(Fields<BakeMesh>& a_fields) {
    a_fields.Add("BaseMeshObj", &BakeMesh::BaseMeshObj);
    a_fields.Add("BakeMeshObj", &BakeMesh::BakeMeshObj);
}

void BakeMesh::OnStart() {
    if (!BaseMeshObj) BaseMeshObj = GetNode()->Get<SkinnedSprite>();
    if (!BakeMeshObj) BakeMeshObj = Copy(*BaseMeshObj->GetNode());
    for (int i = 0; i < kCopyCount; ++i) BakeCloneMeshList.emplace_back(Copy(*BakeMeshObj)->Get<SkinnedSprite>());
}

Node* BakeMesh::Copy(const Node& a_original) const {
    Node* copy = Instantiate(a_original, GetNode()->Parent());
    // A copy that made a trail of its own would multiply without end.
    if (auto* trail = copy->Get<BakeMesh>()) trail->SetEnabled(false);
    return copy;
}

void BakeMesh::OnStep() {
    if (++FlameCount % kStepsPerShift != 0) return;
    // Goes from the tail to the head, so that each copy takes its neighbour's state before that
    // neighbour is overwritten: 3 takes from 2, 2 from 1, 1 from 0.
    for (std::size_t i = BakeCloneMeshList.size(); i-- > 1;) {
        const SkinnedSprite& ahead = *BakeCloneMeshList[i - 1];
        SkinnedSprite& copy = *BakeCloneMeshList[i];
        copy.SetArt(ahead.Art());
        copy.GetNode()->SetWorldPosition(ahead.GetNode()->WorldPosition());
        copy.GetNode()->SetWorldRotation(ahead.GetNode()->WorldRotation());
    }
}
