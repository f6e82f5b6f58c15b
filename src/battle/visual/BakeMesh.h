#pragma once

#include "framework/Prelude.h"

namespace engine {
class SkinnedSprite;
}

/// A trail of four copies of a skinned sprite, each of which takes over from the one before it every fourth step.
/// Whoever uses it places the first copy.
class BakeMesh : public Component {
public:
    static void Describe(Fields<BakeMesh>& a_fields);

    const std::vector<Ref<SkinnedSprite>>& Copies() const { return BakeCloneMeshList; }

    void OnStart() override;
    void OnStep() override;

private:
    Node* Copy(const Node& a_original) const;

    Ref<SkinnedSprite> BaseMeshObj;
    Ref<Node> BakeMeshObj;
    std::vector<Ref<SkinnedSprite>> BakeCloneMeshList;
    int FlameCount = 0;
};
