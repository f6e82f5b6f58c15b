/*
 * Drives one animator per rainbow star in one of two modes. With m_isOnce it fires a single time,
 * when the root is ready, from either the saved stars or those of this run. Otherwise it follows
 * the run at every step until a failure, which plays the loss on all slots and ends the updates
 * until it is enabled again.
 */
#include "runner/hud/RZT_UIRainbowStar.h"

#include "engine/animation/Animator.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "runner/hub/RZT_VelkorSystem.h"

namespace {

// Seconds between one slot and the next: with three slots, the last begins 0.04 to 0.06 s after
// the first.
constexpr float kLeastLossDelay = 0.02f;
constexpr float kMostLossDelay = 0.03f;

}  // namespace

void RZT_UIRainbowStar::Describe(Fields<RZT_UIRainbowStar>& a_fields) {
    a_fields.Add("m_isOnce", &RZT_UIRainbowStar::m_isOnce);
    a_fields.Add("m_isAchieve", &RZT_UIRainbowStar::m_isAchieve);
    a_fields.Add("m_animList", &RZT_UIRainbowStar::m_animList);
}

void RZT_UIRainbowStar::OnStep() {
    if (!m_isSetup && KVO_System::Instance()->IsReady()) {
        m_isSetup = true;
        if (m_isOnce) FireOnCollected("Activated", m_isAchieve);
    }
    if (m_isOnce || m_isEnd) return;
    if (RZT_VelkorSystem::GamePhase() == RZT_VelkorSystem::GamePhaseType::Failure) {
        // Set before the task starts, so CoLose is started once and no later step fires Activate
        // over it.
        m_isEnd = true;
        StartTask(CoLose());
    } else {
        // Repeated each step, so a star collected during the run shows without any notice from the
        // hub.
        FireOnCollected("Activate", false);
    }
}

void RZT_UIRainbowStar::FireOnCollected(std::string_view a_trigger, bool a_isSaved) {
    const KVO_List_StageParam* stage = RZT_VelkorSystem::CurrentStage();
    for (int slot = 0; slot < std::ssize(m_animList); ++slot) {
        // With no stage chosen, no saved star counts as collected. For the run's own stars the
        // list may hold at most kRainbowStars animators, since IsRainbowStar checks its index with
        // at().
        const bool isCollected = a_isSaved ? stage && KVO_System::UserData()->IsGetRainbowStar(stage->m_stagenum, slot)
                                           : RZT_VelkorSystem::IsRainbowStar(slot);
        if (isCollected) m_animList[slot]->SetTrigger(a_trigger);
    }
}

Task RZT_UIRainbowStar::CoLose() {
    for (const Ref<Animator>& slot : m_animList) {
        slot->SetTrigger("Lose");
        co_await Seconds(Random::Range(kLeastLossDelay, kMostLossDelay));
    }
}
