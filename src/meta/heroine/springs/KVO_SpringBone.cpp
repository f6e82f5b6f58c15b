/*
 * Treats the bone's tip as a moving point and turns the bone after it. UpdateSpring carries the
 * tip on by its last movement, adds the pull of the rest pose and a constant force, holds it at
 * the bone's length and pushes it out of colliders. SetChild must have set the length before the
 * first step.
 */
#include "meta/heroine/springs/KVO_SpringBone.h"

#include <utility>

#include "meta/heroine/springs/KVO_SpringCollider.h"

void KVO_SpringBone::Describe(Fields<KVO_SpringBone>& a_fields) {
    a_fields.Add("child", &KVO_SpringBone::child);
    a_fields.Add("boneAxis", &KVO_SpringBone::boneAxis);
    a_fields.Add("radius", &KVO_SpringBone::radius);
    a_fields.Add("stiffnessForce", &KVO_SpringBone::stiffnessForce);
    a_fields.Add("dragForce", &KVO_SpringBone::dragForce);
    a_fields.Add("springForce", &KVO_SpringBone::springForce);
    a_fields.Add("colliders", &KVO_SpringBone::colliders);
    a_fields.Add("debug", &KVO_SpringBone::debug);
}

void KVO_SpringBone::OnCreate() {
    trs = GetNode();
    localRotation = trs->LocalRotation();
    SetChild(child);
    currTipPos = prevTipPos = localPosition = trs->WorldPosition();
}

void KVO_SpringBone::SetChild(Node* a_child) {
    child = a_child;
    if (child) springLength = glm::distance(GetNode()->WorldPosition(), child->WorldPosition());
}

void KVO_SpringBone::Reset() {
    // trs is set in OnCreate, so a call before that does nothing.
    if (!trs) return;
    trs->SetLocalRotation(localRotation);
    currTipPos = prevTipPos = localPosition;
}

void KVO_SpringBone::UpdateLocalPosition() {
    if (!trs) return;
    localPosition = trs->WorldPosition();
    if (child) currTipPos = prevTipPos = child->WorldPosition();
}

void KVO_SpringBone::UpdateSpring() {
    // Each step starts from the rest rotation, so the pull points along the rest direction and
    // turns do not pile up.
    trs->SetLocalRotation(localRotation);
    // With a drag of 0.1, a tip that moved 2 units in the last step goes on by 1.8.
    const Vec3 momentum = (currTipPos - prevTipPos) * (1 - dragForce);
    const Vec3 pull = trs->WorldRotation() * (boneAxis * stiffnessForce);
    const Vec3 tip = PushOutOfColliders(AtLength(currTipPos + momentum + pull + springForce));
    // The old tip becomes the previous one, so the next momentum is this step's whole movement,
    // pushes included.
    prevTipPos = std::exchange(currTipPos, tip);
    AimAt(tip);
}

Vec3 KVO_SpringBone::AtLength(Vec3 a_tip) const {
    const Vec3 head = trs->WorldPosition();
    return head + Normalized(a_tip - head) * springLength;
}

Vec3 KVO_SpringBone::PushOutOfColliders(Vec3 a_tip) const {
    for (const KVO_SpringCollider* collider : colliders) {
        if (!collider) continue;
        const Vec3 centre = collider->GetNode()->WorldPosition();
        const float reach = radius + collider->radius;
        // Colliders are taken in list order, each starting from the tip that the one before left.
        if (glm::distance(a_tip, centre) <= reach) a_tip = AtLength(centre + Normalized(a_tip - centre) * reach);
    }
    return a_tip;
}

void KVO_SpringBone::AimAt(Vec3 a_tip) {
    // Figures are flat, so only the turn about z is kept.
    const Quat rotation = trs->WorldRotation();
    const Vec3 from = rotation * boneAxis;
    const Vec3 to = a_tip - trs->WorldPosition();
    // The signed angle in the plane, from the cross and dot products: from (0, 1) to (-1, 0) it is
    // +90 degrees.
    const float turn = glm::degrees(std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y));
    trs->SetWorldRotation(EulerToQuat({0, 0, QuatToEuler(rotation).z + turn}));
}
