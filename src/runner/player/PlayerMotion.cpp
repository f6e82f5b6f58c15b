// RZT_PlayerChara: what happens in every physics step.
#include "engine/animation/Animator.h"
#include "engine/physics/Body2D.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_CharaParam.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_TransformExtensions.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/objects/RZT_Wing.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/player/RZT_PlayerCharaState.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kSpeedLineSpeed = 30;
constexpr float kSkyHeight = 18;

}  // namespace

void RZT_PlayerChara::OnStep() {
    if (!m_stateParam) return;
    CountDistance();
    RunDownFixedFace();
    FaceForward();
    if (m_wing) {
        // The speed that it had when it took the wing would carry it off the path.
        m_rigid->SetVelocity({0, 0});
        GetNode()->SetWorldPosition(m_wing->Progress());
        return;
    }
    ApplyRootMotion();
    const KVO_List_StageParam* stage = RZT_VelkorSystem::CurrentStage();
    if (!stage) return;

    Move(stage->m_moveRate);
    Accelerate();
    RunDownTimers();
    UpdateMask();
    CheckAnimationEnd();
    ShowSpeedLines();
    if (Tired() != m_lastTired) ChangeFacial(m_stateParam->m_facial, 0);
    if (!stage->m_isTutorial) StayBelowSky();
    m_lastTired = Tired();
    m_isWall = false;
}

void RZT_PlayerChara::CountDistance() {
    KVO_System::UserData()->AddMoveLength((Position().x - m_lastPosition.x) * RZT_VelkorSystem::GetMoveLengthLate());
    m_lastPosition = Position();
}

void RZT_PlayerChara::FaceForward() {
    const float scale = GetNode()->LocalScale().x;
    if (scale * Facing() < 0) KVO_TransformExtensions::SetLocalScaleX(GetNode(), -scale);
}

void RZT_PlayerChara::ApplyRootMotion() {
    Node* model = m_anim->GetNode();
    const Vec3 motion = model->LocalPosition();
    if (motion == Vec3(0)) return;
    model->SetLocalPosition(Vec3(0));
    if (!m_isDisableRootMotion) GetNode()->SetWorldPosition(Position() + motion * Vec3(Facing(), 1, 1));
}

/// Gravity and hovering act after every physics step, and not once a frame: a frame of two steps at 30 frames a second
/// then takes her along the same arc as two frames of one step at 60. A take-off set in a frame's rules still moves her
/// at its full speed in the step that follows.
void RZT_PlayerChara::Accelerate() {
    const Row& row = *m_stateParam;
    if (row.m_isForceVelocity) {
        m_velocity.y -= m_param->gravity * Clock::Delta();
        return;
    }
    if (row.m_isGround) return;

    const bool isHeld =
        RZT_VelkorSystem::IsTap() && RZT_VelkorSystem::GamePhase() == RZT_VelkorSystem::GamePhaseType::Start;
    const bool choosesToHover = isHeld && !row.m_isJumpUp && m_hoverTime < m_param->hoverTime;
    const bool hovers = choosesToHover || m_bumperForceRate > 0 || row.m_forceHover;
    if (hovers) m_hoverTime += Clock::Delta();
    m_velocity.y -= (hovers ? m_param->hover * GetBalloonHover() : m_param->gravity) * Clock::Delta();

    const float freeFallMax = isHeld ? GetBalloonVelocityYMax() : m_param->fallSpeedMax;
    m_velocity.y = std::max(m_velocity.y, -(row.m_isWallingFall ? m_param->fallWallingSpeedMax : freeFallMax));
}

void RZT_PlayerChara::Move(float a_moveRate) {
    const Row& row = *m_stateParam;
    if (m_isWall && !row.m_isDamage) m_velocity.x = 0;
    if (m_isDirectLeft) m_velocity.x = -std::abs(m_velocity.x);
    m_velocity.y = row.m_isGround ? 0 : m_velocity.y * row.m_gravityRate;

    // The push is not kept in m_velocity, where a frame of two steps would count it twice.
    Vec2 velocity = m_velocity + GetRainbowArchVelocity();
    velocity.x += m_bumperForce.x * m_bumperForceRate;
    m_bumperForceRate = std::max(m_bumperForceRate - m_bumperDecay * Clock::Delta(), 0.0f);

    if (Clock::SceneTime() > m_dashTimeEnd) m_dashSpeedRate = std::max(m_dashSpeedRate - Clock::Delta(), 1.0f);
    velocity.x *= m_dashSpeedRate;
    if (!row.m_isDisableEnvironmentMoveRate) velocity.x *= a_moveRate;
    m_rigid->SetVelocity(velocity);
}

void RZT_PlayerChara::RunDownTimers() {
    if (m_avoidCoolTime > 0) {
        m_avoidCoolTime -= Clock::Delta();
        if (m_avoidCoolTime <= 0) ui::PlayCue("SE_AVOID_CHARGE");
    }
    if (m_noDamageTime > 0) m_noDamageTime -= Clock::Delta();
}

void RZT_PlayerChara::CheckAnimationEnd() {
    const Row& row = *m_stateParam;
    if (row.m_animationEndChange == State::None) return;
    const AnimatorState playing = m_anim->CurrentState();
    if (playing.m_name != row.m_waitAnimationName || playing.m_normalizedTime < 1) return;
    if (!ChangeState(row.m_animationEndChange) || !row.m_isAnimationEndDash) return;
    SpeedUp(0, false);
    ui::PlayCue(row.m_animationEndSE);
    PlayEffect(row.m_animationEndPlayEffect, row.m_isAnimationEndEffectAttachBody);
}

void RZT_PlayerChara::ShowSpeedLines() const {
    const bool isFast = m_rigid->Velocity().x >= kSpeedLineSpeed || Clock::SceneTime() <= m_dashTimeEnd;
    if (isFast != RZT_VelkorSystem::IsEnableSpeedUpLine()) RZT_VelkorSystem::SetEnableSpeedUpLine(isFast);
}

void RZT_PlayerChara::StayBelowSky() {
    if (Position().y <= kSkyHeight) return;
    KVO_TransformExtensions::SetPositionY(GetNode(), kSkyHeight);
    m_velocity.y = 0;
}
