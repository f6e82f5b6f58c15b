/*
 * Turns a runner's contact into a springboard jump and eases the board's parts toward the pose of
 * its current state. Touch registers the board with the runner and enters JumpOn; Action then
 * starts Jumping, and OnUpdate returns the board to Default after m_jumpingTime. While Jumping
 * lasts, Touch ignores further contacts.
 */
#include "runner/objects/RZT_JumpBoard.h"

#include "runner/objects/Course.h"
#include "runner/objects/RZT_JumpBoardCollider.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/Shortcuts.h"

namespace {

// For a unit normal this accepts surfaces up to 60 degrees from level, since cos 60 is 0.5.
constexpr float kLeastUprightness = 0.5f;
constexpr float kPoseRate = 16;

}  // namespace

void RZT_JumpBoard::Describe(Fields<RZT_JumpBoard>& a_fields) {
    a_fields.Add("m_jumpCollider", &RZT_JumpBoard::m_jumpCollider);
    a_fields.Add("m_transrationList", &RZT_JumpBoard::m_transrationList);
    a_fields.Add("m_stateList", &RZT_JumpBoard::m_stateList);
    a_fields.Add("m_changeState", &RZT_JumpBoard::m_changeState);
    a_fields.Add("m_jumpingTime", &RZT_JumpBoard::m_jumpingTime);
    a_fields.Add("m_se", &RZT_JumpBoard::m_se).Names("cue");
}

void RZT_JumpBoard::TransrationList::Describe(Fields<TransrationList>& a_fields) {
    a_fields.Add("m_targetObject", &TransrationList::m_targetObject).Required();
    a_fields.Add("m_startPosition", &TransrationList::m_startPosition);
    a_fields.Add("m_endPosition", &TransrationList::m_endPosition);
    a_fields.Add("m_startScaleX", &TransrationList::m_startScaleX);
    a_fields.Add("m_endScaleX", &TransrationList::m_endScaleX);
    a_fields.Add("m_startScaleY", &TransrationList::m_startScaleY);
    a_fields.Add("m_endScaleY", &TransrationList::m_endScaleY);
    a_fields.Add("m_startAngle", &TransrationList::m_startAngle);
    a_fields.Add("m_endAngle", &TransrationList::m_endAngle);
}

void RZT_JumpBoard::StateList::Describe(Fields<StateList>& a_fields) {
    a_fields.Add("m_state", &StateList::m_state);
    a_fields.Add("m_value", &StateList::m_value);
}

// The angle is set in world space, so a tilted parent doesn't add to it, while position and scale
// stay local. The z scale is kept as it was.
void RZT_JumpBoard::TransrationList::Show(float a_pose) const {
    m_targetObject->SetWorldRotation(EulerToQuat({0, 0, Lerp(m_startAngle, m_endAngle, a_pose)}));
    m_targetObject->SetLocalPosition(Lerp(m_startPosition, m_endPosition, a_pose));
    m_targetObject->SetLocalScale({Lerp(m_startScaleX, m_endScaleX, a_pose), Lerp(m_startScaleY, m_endScaleY, a_pose),
                                   m_targetObject->LocalScale().z});
}

void RZT_JumpBoard::Touch(const Contact2D& a_contact) {
    auto* chara = course::OwnerOf<RZT_PlayerChara>(a_contact.m_other);
    const auto isUpright = [](const ContactPoint& a_point) {
        return std::abs(a_point.m_normal.y) >= kLeastUprightness;
    };
    // One upright point is enough, whichever way its normal points along y. A contact without
    // points is ignored.
    if (!chara || m_state == State::Jumping || std::ranges::none_of(a_contact.m_points, isUpright)) return;
    // A slow frame holds several steps before the runner takes off.
    if (m_state != State::JumpOn) ui::PlayCue(m_se);
    chara->SetJumpBoard(this);
    m_state = State::JumpOn;
}

void RZT_JumpBoard::Action() {
    m_state = State::Jumping;
    m_time = 0;
}

void RZT_JumpBoard::OnUpdate() {
    for (const TransrationList& part : m_transrationList) {
        // Hidden parts are skipped, but m_value moves on, so a part that reappears takes the
        // current pose.
        if (part.m_targetObject->IsActiveInTree()) part.Show(m_value);
    }
    // At 60 frames a second this closes about 16 / 60 = 0.27 of the remaining gap per update.
    // m_stateList needs a row for each state in enum order, because at() throws when the index is
    // out of range.
    m_value = Lerp(m_value, m_stateList.at(static_cast<std::size_t>(m_state)).m_value, Clock::Delta() * kPoseRate);
    if (m_state != State::Jumping) return;
    m_time += Clock::Delta();
    if (m_time >= m_jumpingTime) m_state = State::Default;
}
