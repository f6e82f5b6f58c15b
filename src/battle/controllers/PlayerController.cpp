/*
 * Turns pointer and key input into orders for the target character. Each update first moves the
 * double tap state on and then steers, so a second press is acted on in the same frame. A held
 * pointer is shifted, clamped and cast onto the ground to give the point to walk to.
 */
#include "battle/controllers/PlayerController.h"

#include "battle/objects/BattleLayers.h"
#include "battle/system/OmbristSystem.h"
#include "battle/ui/UIMouseCursor.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "framework/root/KVO_System.h"

namespace LQM::Controller {
namespace {

/// From the first press to the second.
constexpr float kDoubleTapSeconds = 0.33f;
constexpr float kRayLength = 10000;
constexpr float kMoveInterruptionTime = 0.25f;

}  // namespace

void PlayerController::Describe(Fields<PlayerController>& a_fields) {
    a_fields.Add("CursorOffset", &PlayerController::CursorOffset);
}

void PlayerController::InitInput() {
    m_doubleTapPhase = DoubleTapPhase::Idle;
    m_doubleTapTime = 0;
}

bool PlayerController::CheckDoubleTap() {
    if (m_doubleTapPhase != DoubleTapPhase::DoubleTap) return false;
    InitInput();
    return true;
}

// Uses the position of the controller's own node. Without a main camera the marker is left as it
// was.
void PlayerController::DefaultMousePosition() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    UI::UIMouseCursor* marker = KVO_System::UIMouseCursor();
    marker->SetOffsetPosition(camera->WorldToScreen(GetNode()->WorldPosition()));
    marker->SetEnableMouseCursorChase(false);
}

void PlayerController::OnUpdate() {
    UpdateDoubleTap();
    UpdateSteering();
}

void PlayerController::UpdateDoubleTap() {
    if (m_doubleTapTime > 0) {
        // The time runs from the first press and is checked before the phases. A second press
        // after 0.25 s completes the double tap; one after 0.4 s finds the phase back at Idle and
        // counts as a new first press.
        m_doubleTapTime -= Clock::Delta();
        if (m_doubleTapTime <= 0) InitInput();
    }
    if (m_doubleTapPhase == DoubleTapPhase::Idle && Input::IsPointerDown()) {
        m_doubleTapPhase = DoubleTapPhase::SingleTap;
        m_doubleTapTime = kDoubleTapSeconds;
    } else if (m_doubleTapPhase == DoubleTapPhase::SingleTap && !Input::IsPointerHeld()) {
        m_doubleTapPhase = DoubleTapPhase::SingleRelease;
    } else if (m_doubleTapPhase == DoubleTapPhase::SingleRelease && Input::IsPointerDown()) {
        m_doubleTapPhase = DoubleTapPhase::DoubleTap;
    }
}

void PlayerController::UpdateSteering() {
    // Taken before the checks below, so a double tap made while the character cannot act is used
    // up and does not cause a late jump.
    const bool isDoubleTap = CheckDoubleTap();
    auto* chara = TargetChara();
    if (!chara) return;
    if (chara->IsEnableMove() || chara->IsAttacking()) {
        if (!OmbristSystem::State()->IsEnableControl()) return;
        if (Input::IsPointerHeld()) WalkToPointer();
        if (isDoubleTap || Input::IsKeyDown("space")) chara->Jump();
        if (Input::IsPointerUp()) chara->StartJustRecieveToss();
    }
    // Stands outside the block above, so letting go also counts while the character can neither
    // move nor attack.
    if (!Input::IsPointerHeld()) chara->EndJumpStay();
}

void PlayerController::WalkToPointer() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec2 touch = Input::PointerPosition() / Screen::Size();
    // Worked in shares of the screen. With the default offset, a touch at 0.2 steers at 0.25, one
    // at 0.4 is held to 0.3 and one at 0.1 is raised to 0.193.
    const float height = std::clamp(touch.y + CursorOffset.y, MouseValidRangeYMin, MouseValidRangeYMax);
    const Vec2 point = Vec2(touch.x - CursorOffset.x, height) * Screen::Size();

    const Ray ray = camera->ScreenToRay(point);
    const auto hit = CastRay3D(ray.m_origin, ray.m_direction, kRayLength, LayerMask::Named(BattleLayers::kGround));
    // Where the ray misses the ground, neither the character's goal nor the marker changes.
    if (!hit) return;
    TargetChara()->Move(hit->m_point, 0, kMoveInterruptionTime);
    KVO_System::UIMouseCursor()->SetOffsetPosition(point);
}

}  // namespace LQM::Controller
