/*
 * Runs a lightning bolt that charges, strikes and rests in a loop. Entering an activation zone
 * starts CoCycle, which calls CoThunderAttack for each strike; Strike then flashes, shakes and
 * blurs the view and breaks tiles through the stage structure. The bolts share
 * s_isFinishedThunder, which marks that the storm of a fair-weather stage has broken. OnUpdate
 * ends the cycle as soon as the game is won.
 */
#include "runner/weather/RZT_Thunder.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/util/KVO_TransformExtensions.h"
#include "framework/util/KVO_WaitForAnimation.h"
#include "runner/camera/RZT_CameraRadialBlur.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/objects/Course.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/stage/RZT_StageStructure.h"
#include "ui/Shortcuts.h"

namespace {

constexpr float kLeadSeconds = 1;
constexpr float kChargeSeconds = 0.9f;
constexpr float kRestSeconds = 1.5f;
constexpr float kHardLeadSeconds = 0.1f;
constexpr float kHardChargeSeconds = 2.7f;
constexpr float kHardRestSeconds = 0.5f;
constexpr float kFirstChargeSpeed = 0.25f;
constexpr float kLastChargeSpeed = 1.5f;

constexpr float kProbeReach = 1000;
constexpr float kWaterHeight = -23.25f;
constexpr Vec2 kBreakFrom{-4, -3.86f};
constexpr Vec2 kBreakTo{4, 5.12f};
constexpr float kFlashForce = 0.33f;
constexpr float kFlashSeconds = 0.4f;
constexpr float kBlurStrength = 0.075f;
constexpr float kBlurSeconds = 0.33f;

constexpr float kSurpriseSeconds = 1.5f;
constexpr int kFrightTiredness = 3;

bool HasSucceeded() {
    return KVO_System::GlobalCommand()->IsSuccessGame();
}

}  // namespace

void RZT_Thunder::Describe(Fields<RZT_Thunder>& a_fields) {
    a_fields.Add("m_anim", &RZT_Thunder::m_anim).Required();
}

void RZT_Thunder::OnOverlapBegin(Collider2D& a_other) {
    if (course::IsActivationZone(a_other)) Activate();
    if (course::IsDisablingZone(a_other)) Deactivate();
}

void RZT_Thunder::Activate() {
    // std::exchange returns the old flag, so a second zone does not start a second cycle beside
    // the first.
    if (!std::exchange(m_isActivate, true)) m_cycle = StartTask(CoCycle());
}

void RZT_Thunder::Deactivate() {
    m_isActivate = false;
    GetNode()->SetActive(false);
}

void RZT_Thunder::OnUpdate() {
    if (!m_isActivate || !HasSucceeded()) return;
    // The cycle looks for success only between rounds, so an attack under way has to be cut off
    // here. Its charge may have changed the speed, which is therefore put back.
    m_cycle.Stop();
    m_anim->SetSpeed(1);
    Show(Look::Idle);
}

bool RZT_Thunder::IsStormToBreak() {
    return RZT_VelkorSystem::CurrentStage()->m_isThunderStart == 1 && !*s_isFinishedThunder;
}

Task RZT_Thunder::CoCycle() {
    while (!HasSucceeded()) {
        co_await Seconds(kLeadSeconds);
        if (IsStormToBreak()) KVO_System::Sound()->StopBGM();
        co_await CoThunderAttack(kChargeSeconds);
        // Asked anew after the attack, since another bolt may have broken the storm in the
        // meantime.
        if (IsStormToBreak()) BreakStorm();
        // Apart from the animations, a round takes 1 + 0.9 + 1.5 = 3.4 seconds, and on a hard
        // stage, with its second and longer charge, 5.2.
        if (course::IsHardStage()) {
            co_await Seconds(kHardLeadSeconds);
            co_await CoThunderAttack(kHardChargeSeconds);
            co_await Seconds(kHardRestSeconds);
        } else {
            co_await Seconds(kRestSeconds);
        }
    }
}

void RZT_Thunder::BreakStorm() {
    RZT_PlayerChara* chara = RZT_VelkorSystem::PlayerChara();
    chara->ChangeFacial(RZT_PlayerChara::Facial::Surprise, kSurpriseSeconds);
    chara->AddTired(kFrightTiredness);
    // CoGatherStorm may have faded the volume down, and the new music has to be heard in full.
    KVO_System::Sound()->SetVolumeBGM(1);
    KVO_System::Sound()->PlayBGM("BGM_GAME_05");
    s_isFinishedThunder = true;
}

Task RZT_Thunder::CoThunderAttack(float a_waitTime) {
    SnapToGround();
    Show(Look::Charging);
    co_await ui::CoWaitAnimation(m_anim);
    for (float elapsed = 0; elapsed < a_waitTime; elapsed += Clock::Delta()) {
        // The animation speeds up from 0.25 towards 1.5 through the charge and runs at 0.875
        // halfway. The looks after it need the normal speed again.
        m_anim->SetSpeed(Lerp(kFirstChargeSpeed, kLastChargeSpeed, elapsed / a_waitTime));
        co_await NextFrame();
    }
    m_anim->SetSpeed(1);
    Show(Look::AboutToStrike);
    co_await ui::CoWaitAnimation(m_anim);
    Show(Look::Strike);
    co_await NextFrame();
    Strike();
    co_await KVO_WaitForAnimation(m_anim);
    Show(Look::Idle);
}

void RZT_Thunder::SnapToGround() {
    const float x = GetNode()->WorldPosition().x;
    // Cast from above, so that it meets the topmost ground at this x. Over a gap the bolt goes to
    // the water height instead.
    const auto ground = CastLine2D({x, kProbeReach}, {x, -kProbeReach}, LayerMask::Named("Ground"));
    KVO_TransformExtensions::SetPositionY(GetNode(), ground ? ground->m_point.y : kWaterHeight);
}

void RZT_Thunder::Strike() const {
    const Vec3 place = GetNode()->WorldPosition();
    RZT_VelkorSystem::Flash(kFlashForce, kFlashSeconds);
    RZT_VelkorSystem::ShakeCamera();
    RZT_VelkorSystem::RadialBlur()->Activate(place, kBlurStrength, kBlurSeconds);
    // The area is measured from the bolt's own position: a strike at (10, 0) covers (6, -3.86) to
    // (14, 5.12).
    const Vec2 from = Vec2(place) + kBreakFrom;
    const Vec2 to = Vec2(place) + kBreakTo;
    // A course that was left unbuilt has nothing to break.
    if (RZT_StageStructure* course = RZT_VelkorSystem::StageStructure())
        course->DestroyTile(from.x, from.y, to.x, to.y);
}

void RZT_Thunder::Show(Look a_look) {
    m_anim->SetInt("State", static_cast<int>(a_look));
}
