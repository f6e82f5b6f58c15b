#pragma once

#include <vector>

#include "framework/Prelude.h"

class KVO_SpringCollider;

/// A bone whose tip trails behind its motion and springs back. Forces are in world units per frame.
class KVO_SpringBone : public Component {
public:
    static void Describe(Fields<KVO_SpringBone>& a_fields);

    /// The next bone of the chain, whose distance is this bone's length.
    void SetChild(Node* a_child);
    /// Returns to the rest rotation, with the tip on the recorded position.
    void Reset();
    /// Records where the bone is now, and puts the tip at rest on its child.
    void UpdateLocalPosition();
    void UpdateSpring();

    void OnCreate() override;

private:
    Vec3 AtLength(Vec3 a_tip) const;
    Vec3 PushOutOfColliders(Vec3 a_tip) const;
    void AimAt(Vec3 a_tip);

    Ref<Node> child;
    Vec3 boneAxis{0, 1, 0};
    float radius = 0.5f;
    float stiffnessForce = 0.2f;
    float dragForce = 0.1f;
    Vec3 springForce{0};
    std::vector<Ref<KVO_SpringCollider>> colliders;
    bool debug = false;

    float springLength = 0;
    Vec3 localPosition{0};  // in the world, despite its name
    Quat localRotation{1, 0, 0, 0};
    Ref<Node> trs;
    Vec3 currTipPos{0};
    Vec3 prevTipPos{0};
};
