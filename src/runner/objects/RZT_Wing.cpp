/*
 * Carries a runner along a Bezier path by distance, with growing speed. SetPath must come first,
 * since Progress reads the path. A touch in Idle calls Activate, and each Progress call then
 * returns the runner's next place. Cancel leads through a rest back to Idle, while reaching the
 * end of the path leads to End, which OnUpdate doesn't leave.
 */
#include "runner/objects/RZT_Wing.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/BezierPath.h"
#include "engine/physics/Collider2D.h"
#include "runner/objects/Course.h"
#include "runner/player/RZT_PlayerChara.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kRestSeconds = 1;

}  // namespace

void RZT_Wing::Describe(Fields<RZT_Wing>& a_fields) {
    a_fields.Add("m_firstSpeed", &RZT_Wing::m_firstSpeed);
    a_fields.Add("m_accelSpeed", &RZT_Wing::m_accelSpeed);
    a_fields.Add("m_hardAccelSpeed", &RZT_Wing::m_hardAccelSpeed);
    a_fields.Add("m_maxSpeed", &RZT_Wing::m_maxSpeed);
    a_fields.Add("m_hardMaxSpeed", &RZT_Wing::m_hardMaxSpeed);
    a_fields.Add("m_firstLerpSpeed", &RZT_Wing::m_firstLerpSpeed);
    a_fields.Add("m_accelLerpSpeed", &RZT_Wing::m_accelLerpSpeed);
    a_fields.Add("m_maxLerpSpeed", &RZT_Wing::m_maxLerpSpeed);
    a_fields.Add("m_collider", &RZT_Wing::m_collider).Required();
    a_fields.Add("m_routeObjectPrefab", &RZT_Wing::m_routeObjectPrefab).Required();
    a_fields.Add("m_routeObjectWidth", &RZT_Wing::m_routeObjectWidth);
    a_fields.Add("m_routeObjectOffset", &RZT_Wing::m_routeObjectOffset);
    a_fields.Add("m_animator", &RZT_Wing::m_animator).Required();
    a_fields.Add("m_se", &RZT_Wing::m_se).Names("cue");
}

void RZT_Wing::SetPath(BezierPath* a_path) {
    m_path = a_path;
    GetNode()->SetWorldPosition(m_path->PointAt(0) + m_routeObjectOffset);
    // Without this check a width of 0 would keep the loop below from ending. With width 2 and
    // length 5, markers stand at 0, 2 and 4.
    if (m_routeObjectWidth <= 0) return;
    for (float distance = 0; distance <= m_path->Length(); distance += m_routeObjectWidth) {
        m_routeObjectList.emplace_back(
            Instantiate(m_routeObjectPrefab, m_path->PointAt(distance) + m_routeObjectOffset));
    }
}

void RZT_Wing::OnOverlapBegin(Collider2D& a_other) {
    auto* chara = course::OwnerOf<RZT_PlayerChara>(a_other);
    if (chara && m_state == State::Idle) Activate(chara);
}

// Speeds start afresh with each flight, but m_progress is left alone. The stage's limits are
// chosen here and hold for the whole flight.
void RZT_Wing::Activate(RZT_PlayerChara* a_chara) {
    m_chara = a_chara;
    m_state = State::Active;
    m_currentSpeed = m_firstSpeed;
    m_currentLerpSpeed = m_firstLerpSpeed;
    a_chara->SetWing(this);
    m_animator->SetBool("Active", true);
    ui::PlayCue(m_se);
    m_stageAccelSpeed = course::IsHardStage() ? m_hardAccelSpeed : m_accelSpeed;
    m_stageMaxSpeed = course::IsHardStage() ? m_hardMaxSpeed : m_maxSpeed;
    m_isFirstActivate = true;
}

Vec3 RZT_Wing::Progress() {
    const float step = Clock::Delta();
    m_progress += m_currentSpeed * step;
    const Vec3 onPath = m_path->PointAt(m_progress);
    // The wing lets go of the runner before Run is called, and the last point on the path is still
    // returned for this step.
    if (m_progress >= m_path->Length()) {
        m_collider->SetEnabled(false);
        m_chara->SetWing(nullptr);
        m_state = State::End;
        m_animator->SetBool("IsSpent", true);
        m_chara->Run();
        return onPath;
    }
    // The distance above used the speed from before this increase, so a flight's first step moves
    // at m_firstSpeed.
    m_currentSpeed = std::min(m_currentSpeed + step * m_stageAccelSpeed, m_stageMaxSpeed);
    m_currentLerpSpeed += step * m_accelLerpSpeed;
    if (m_currentLerpSpeed > m_maxLerpSpeed) return onPath;
    // Draws the runner in from where it touched the wings instead of snapping it to the path: at
    // lerp speed 10 and a step of 0.02 it covers 0.2 of the gap. Once the lerp speed passes its
    // maximum, the runner sits exactly on the path.
    return Lerp(m_chara->GetNode()->WorldPosition(), onPath, step * m_currentLerpSpeed);
}

void RZT_Wing::Cancel() {
    m_state = State::Cancel;
    m_collider->SetEnabled(false);
    m_restartTime = Clock::SceneTime() + kRestSeconds;
    m_animator->SetBool("Active", false);
}

void RZT_Wing::OnUpdate() {
    if (m_state != State::Cancel || Clock::SceneTime() < m_restartTime) return;
    // Idle is set before the collider comes back, because OnOverlapBegin accepts a runner in no
    // other state.
    m_state = State::Idle;
    m_collider->SetEnabled(true);
}
