/*
 * Holds the state of one run and gives static access to the objects of the course. OnCreate
 * registers the hub and builds its pooled objects; after that the static methods reach them
 * through Hub(), which dereferences the instance unchecked. OnStep advances the stage time, and
 * OnLateUpdate closes the frame for the tap state and matches the screen filter to the popups. The
 * runner, stage structure and goal are handed in by setters, so they are null until then.
 */
#include "runner/hub/RZT_VelkorSystem.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleEmitter.h"
#include "framework/effects/KVO_SystemFilter.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "runner/balls/RZT_Reflect.h"
#include "runner/camera/RZT_CameraPostEffect.h"
#include "runner/camera/RZT_CameraRadialBlur.h"
#include "runner/camera/RZT_Flash.h"
#include "runner/camera/RZT_Shaker.h"
#include "runner/objects/RZT_Item.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/stage/RZT_StageStructure.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UICharaChangePopup.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"

namespace {

// The size of the star ring. A burst of more than this many stars reuses some of its own.
constexpr int kFreeStars = 100;

}  // namespace

void RZT_VelkorSystem::Describe(Fields<RZT_VelkorSystem>& a_fields) {
    a_fields.Add("m_stageCamera", &RZT_VelkorSystem::m_stageCamera).Required();
    a_fields.Add("m_uiCamera", &RZT_VelkorSystem::m_uiCamera).Required();
    a_fields.Add("m_flash", &RZT_VelkorSystem::m_flash).Required();
    a_fields.Add("m_cameraShake", &RZT_VelkorSystem::m_cameraShake).Required();
    a_fields.Add("m_uiRainbowStarTarget", &RZT_VelkorSystem::m_uiRainbowStarTarget);
    a_fields.Add("m_freeStarPrefab", &RZT_VelkorSystem::m_freeStarPrefab).Required();
    a_fields.Add("m_reflectPrefab", &RZT_VelkorSystem::m_reflectPrefab).Required();
    a_fields.Add("m_psSpeedUpLine", &RZT_VelkorSystem::m_psSpeedUpLine).Required();
    a_fields.Add("m_cameraRadialBlur", &RZT_VelkorSystem::m_cameraRadialBlur).Required();
    a_fields.Add("m_cameraSepia", &RZT_VelkorSystem::m_cameraSepia).Required();
    a_fields.Add("m_starTweenerTransform", &RZT_VelkorSystem::m_starTweenerTransform).Required();
}

RZT_VelkorSystem* RZT_VelkorSystem::Instance() {
    return s_instance;
}

// Read from the local data and not from the hub, so it can be asked without a live hub.
const KVO_List_StageParam* RZT_VelkorSystem::CurrentStage() {
    return KVO_System::LocalData()->CurrentStageParam();
}

void RZT_VelkorSystem::OnCreate() {
    // While one hub is registered, a second one returns here: it builds no pool, and Instance goes
    // on giving the first.
    if (s_instance) return;
    s_instance = this;
    Init();
}

// Builds all that the effect calls rely on: ActivateFreeStar indexes the list filled here, and
// ActivateReflect and UpdateReflectAttackHandle use the one reflect object.
void RZT_VelkorSystem::Init() {
    Node* pocket = Node::Create("FreeStarPocket");
    for (int count = 0; count < kFreeStars; ++count) {
        Node* star = Instantiate(m_freeStarPrefab, pocket);
        m_freeStarList.emplace_back(star->GetBelow<RZT_Item>());
        // Pooled stars wait inactive, so they stay out of the course until they are given out.
        star->SetActive(false);
    }
    m_reflect = Instantiate<RZT_Reflect>(m_reflectPrefab, GetNode());
    m_reflect->GetNode()->SetActive(false);
    // The stage time is static and not a member of the hub, so each new hub sets it back to zero.
    SetStageTime(0);
    // The last run may have been left with a finger down, whose release then reached nobody.
    s_isPress = false;
}

void RZT_VelkorSystem::OnStep() {
    SetStageTime(StageTime() + Clock::Delta());
}

void RZT_VelkorSystem::OnLateUpdate() {
    // Makes down and up last one frame. A press sets s_isPress while the last state is still
    // false, so IsTapDown holds; this copy then makes both true, and from the next frame only
    // IsTap holds. It comes before the return below so that taps also work while the root is not
    // ready.
    s_isLastPress = *s_isPress;
    if (!KVO_System::Instance()->IsReady()) return;
    const KVO_UICommon* shared = KVO_System::UICommon();
    // Checked anew each frame, so the filter stays while either popup is open and is lifted once
    // both are closed.
    if (shared->CommonPopup()->IsOpen() || shared->CharaChangePopup()->IsOpen()) {
        KVO_System::SystemFilter()->Activate();
    } else {
        KVO_System::SystemFilter()->Deactivate();
    }
}

bool RZT_VelkorSystem::IsGameEnd() {
    // The instance is tested first because GamePhase dereferences it; without a hub the answer is
    // false.
    return s_instance && (GamePhase() == GamePhaseType::Success || GamePhase() == GamePhaseType::Failure);
}

// Takes the distance along x alone and turns it into metres: 100 units left give about 30.7 m. The
// result is negative once the runner is past the goal. Both the goal and the runner must have been
// set.
float RZT_VelkorSystem::RestGoalDistance() {
    return (Hub().m_goalTransform->WorldPosition().x - Hub().m_playerChara->GetNode()->WorldPosition().x) *
           GetMoveLengthLate();
}

RZT_PlayerChara* RZT_VelkorSystem::PlayerChara() {
    return Hub().m_playerChara;
}
void RZT_VelkorSystem::SetPlayerChara(RZT_PlayerChara* a_chara) {
    Hub().m_playerChara = a_chara;
}
RZT_StageStructure* RZT_VelkorSystem::StageStructure() {
    return Hub().m_stageStructure;
}
void RZT_VelkorSystem::SetStageStructure(RZT_StageStructure* a_structure) {
    Hub().m_stageStructure = a_structure;
}
Camera* RZT_VelkorSystem::StageCamera() {
    return Hub().m_stageCamera;
}
Camera* RZT_VelkorSystem::UICamera() {
    return Hub().m_uiCamera;
}
RZT_CameraRadialBlur* RZT_VelkorSystem::RadialBlur() {
    return Hub().m_cameraRadialBlur;
}
RZT_CameraPostEffect* RZT_VelkorSystem::CameraSepia() {
    return Hub().m_cameraSepia;
}

// Places each star and then has it collected at once through ForceGet. A count of zero or less
// gives out none.
void RZT_VelkorSystem::ActivateFreeStar(Vec3 a_position, int a_count) {
    RZT_VelkorSystem& hub = Hub();
    for (int given = 0; given < a_count; ++given) {
        RZT_Item& star = *hub.m_freeStarList[hub.m_freeStarCurrentIndex];
        star.GetNode()->SetWorldPosition(a_position);
        star.ForceGet();
        // Wraps at the end of the ring: from index 98, three stars take 98, 99 and 0, and the next
        // call starts at 1.
        hub.m_freeStarCurrentIndex = (hub.m_freeStarCurrentIndex + 1) % hub.m_freeStarList.size();
    }
}

// There is a single reflect object, so a new call moves and replays the one that may still be
// showing.
void RZT_VelkorSystem::ActivateReflect(Vec3 a_position) {
    Hub().m_reflect->GetNode()->SetWorldPosition(a_position);
    Hub().m_reflect->Play();
}

int RZT_VelkorSystem::UpdateReflectAttackHandle() {
    return Hub().m_reflect->UpdateAttackHandle();
}
void RZT_VelkorSystem::ShakeCamera() {
    Hub().m_cameraShake->Shake();
}
void RZT_VelkorSystem::Flash(float a_force, float a_time) {
    Hub().m_flash->Flash(a_force, a_time);
}

void RZT_VelkorSystem::SetEnableSpeedUpLine(bool a_enabled) {
    if (a_enabled) {
        Hub().m_psSpeedUpLine->Play();
    } else {
        Hub().m_psSpeedUpLine->Stop();
    }
}

// Asks the emitter itself, so no separate flag has to be kept in step with SetEnableSpeedUpLine.
bool RZT_VelkorSystem::IsEnableSpeedUpLine() {
    return Hub().m_psSpeedUpLine->IsPlaying();
}
