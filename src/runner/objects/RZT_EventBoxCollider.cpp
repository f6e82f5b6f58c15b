/*
 * Ends the run when the runner enters, as a success or a failure according to m_event. In both
 * cases the phase is set first and the matching command is then started as a task.
 */
#include "runner/objects/RZT_EventBoxCollider.h"

#include "engine/physics/Collider2D.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/objects/Course.h"
#include "runner/objects/RZT_Item.h"
#include "runner/player/RZT_PlayerChara.h"

void RZT_EventBoxCollider::Describe(Fields<RZT_EventBoxCollider>& a_fields) {
    a_fields.Add("m_event", &RZT_EventBoxCollider::m_event);
}

void RZT_EventBoxCollider::OnStart() {
    // Only a goal registers its node with the hub; a failing box must not become the target of the
    // distance.
    if (m_event == Event::GameSuccess) RZT_VelkorSystem::SetGoalTrans(GetNode());
}

void RZT_EventBoxCollider::OnOverlapBegin(Collider2D& a_other) {
    auto* chara = course::OwnerOf<RZT_PlayerChara>(a_other);
    // Once the run has ended, a later box can no longer change the result.
    if (!chara || RZT_VelkorSystem::IsGameEnd()) return;

    // The negative sign takes tiredness away, on success and failure alike.
    chara->AddTired(-RZT_VelkorSystem::CurrentStage()->m_cureTired);
    if (m_event == Event::GameSuccess) {
        // Called before the phase changes to Success.
        RZT_Item::CountAllFlying();
        RZT_VelkorSystem::SetGamePhase(RZT_VelkorSystem::GamePhaseType::Success);
        GetNode()->Broadcast("Activate");
        StartTask(KVO_System::GlobalCommand()->CoSuccessGame(false));
    } else {
        RZT_VelkorSystem::SetGamePhase(RZT_VelkorSystem::GamePhaseType::Failure);
        StartTask(KVO_System::GlobalCommand()->CoFailureGame());
    }
}
