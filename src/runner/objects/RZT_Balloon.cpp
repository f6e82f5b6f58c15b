/*
 * Moves a balloon through three stages: waiting, following the runner's hand, and drifting off. An
 * overlap with the runner starts the catch, Detach ends it, and OnStep chooses the movement that
 * fits the state. While it is carried, the balloon body is a separate node that trails the hand,
 * and the string is turned and stretched to bridge the gap.
 */
#include "runner/objects/RZT_Balloon.h"

#include "engine/physics/Body2D.h"
#include "engine/physics/Collider2D.h"
#include "meta/heroine/springs/KVO_SpringManager.h"
#include "runner/objects/Course.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kLeastOffset = -2.75f;
constexpr float kMostOffset = 1.25f;
constexpr float kFloatHeight = 6;
constexpr float kFollowRate = 12;
constexpr float kStringLength = 7.68f;
constexpr float kTiltDegreesPerRadian = 2 * kPi;
constexpr float kDriftSpeed = 5;
constexpr float kLift = 15;

}  // namespace

void RZT_Balloon::Describe(Fields<RZT_Balloon>& a_fields) {
    a_fields.Add("m_normalObject", &RZT_Balloon::m_normalObject).Required();
    a_fields.Add("m_inverseObject", &RZT_Balloon::m_inverseObject).Required();
    a_fields.Add("m_normalBalloonRigid", &RZT_Balloon::m_normalBalloonRigid);
    a_fields.Add("m_catchBalloonRigid", &RZT_Balloon::m_catchBalloonRigid).Required();
    a_fields.Add("m_catchBalloonLine", &RZT_Balloon::m_catchBalloonLine).Required();
    a_fields.Add("m_springManager", &RZT_Balloon::m_springManager).Required();
    a_fields.Add("m_se", &RZT_Balloon::m_se).Names("cue");
    a_fields.Add("m_normalBalloonVelocity", &RZT_Balloon::m_normalBalloonVelocity);
}

void RZT_Balloon::OnOverlapBegin(Collider2D& a_other) {
    auto* chara = course::OwnerOf<RZT_PlayerChara>(a_other);
    // Only a wandering balloon can be caught, so a carried or released one ignores further
    // overlaps.
    if (!chara || m_state != BalloonState::Wandering) return;

    ui::PlayCue(m_se);
    m_chara = chara;
    // Taken out of the hierarchy, the body no longer moves rigidly with the hand and can lag
    // behind it.
    m_catchBalloonRigid->GetNode()->SetParent(nullptr);
    // Chosen once for each catch, so the balloon keeps its side while it is carried.
    m_targetPosX = Random::Range(kLeastOffset, kMostOffset);
    m_normalObject->SetActive(false);
    chara->AttachBalloon(this);
    m_inverseObject->SetActive(true);
    m_state = BalloonState::Catch;
    // Places the balloon and string at once instead of waiting for the next step.
    FollowHand();
}

void RZT_Balloon::OnStep() {
    if (m_state == BalloonState::Release) {
        Drift();
    } else if (m_chara) {
        FollowHand();
    }
}

void RZT_Balloon::FollowHand() {
    Node* held = m_catchBalloonRigid->GetNode();
    const Vec3 target = m_catchBalloonLine->WorldPosition() + Vec3(m_targetPosX, kFloatHeight, 0);
    // Each step closes a share of the gap: with a delta of 0.02 that is 0.02 * 12 = 0.24 of it.
    held->SetWorldPosition(Lerp(held->WorldPosition(), target, Clock::Delta() * kFollowRate));
    GetNode()->SetWorldPosition(m_chara->LeftHandTransform()->WorldPosition());

    // Measured after both moves, so that the string fits the positions of this step.
    const Vec2 span(held->WorldPosition() - m_catchBalloonLine->WorldPosition());
    const float radians = std::atan2(span.y, span.x);
    m_catchBalloonLine->SetWorldRotation(EulerToQuat({0, 0, glm::degrees(radians)}));
    // The string is kStringLength long at scale 1, so a span of 3.84 gives a scale of 0.5.
    m_catchBalloonLine->SetLocalScale({glm::length(span) / kStringLength, 1, 1});
    // Leans the balloon only slightly: a vertical string has about 1.57 radians, which gives a
    // tilt of about 9.9 degrees.
    const Quat tilt = EulerToQuat({0, 0, radians * kTiltDegreesPerRadian});
    held->SetWorldRotation(glm::normalize(Lerp(held->WorldRotation(), tilt, Clock::Delta())));
}

void RZT_Balloon::Detach() {
    m_state = BalloonState::Release;
    m_springManager->SetEnabled(false);
    Node* held = m_catchBalloonRigid->GetNode();
    // Read before the body changes its parent, so the released balloon appears where the carried
    // one was.
    const Vec2 place(held->WorldPosition());
    held->SetParent(m_inverseObject);
    m_normalObject->SetActive(true);
    m_inverseObject->SetActive(false);
    GetNode()->SetParent(nullptr);
    GetNode()->SetWorldPosition(Vec3(place, 0));
    m_chara = nullptr;
    // Only the sideways speed is drawn anew; the upward speed starts from the configured value.
    m_normalBalloonVelocity.x = Random::Range(-kDriftSpeed, kDriftSpeed);
}

void RZT_Balloon::Drift() {
    // The rise gets faster by kLift each second, while the sideways speed stays constant.
    m_normalBalloonVelocity.y += Clock::Delta() * kLift;
    GetNode()->SetWorldPosition(GetNode()->WorldPosition() + m_normalBalloonVelocity * Clock::Delta());
}
