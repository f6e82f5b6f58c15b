/*
 * Announces daily missions one after another. SetIndex queues a slot, CoMain takes slots from the
 * front, and CoPlay fills in the labels and waits for the animation before the next slot gets its
 * turn. The queue is a member, so slots still waiting outlast a disable and are played by the task
 * that the next enable starts.
 */
#include "ui/missions/KVO_UIMissionProgress.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/tables/ProgressRows.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/util/KVO_WaitForAnimation.h"

using namespace engine;

void KVO_UIMissionProgress::Describe(Fields<KVO_UIMissionProgress>& a_fields) {
    a_fields.Inherit<KVO_UIObject>();
    a_fields.Add("m_titleLabel", &KVO_UIMissionProgress::m_titleLabel).Required();
    a_fields.Add("m_indexLabel", &KVO_UIMissionProgress::m_indexLabel).Required();
    a_fields.Add("m_subTitleLabel", &KVO_UIMissionProgress::m_subTitleLabel).Required();
    a_fields.Add("m_achieveCountLabel", &KVO_UIMissionProgress::m_achieveCountLabel).Required();
    a_fields.Add("m_checkMark", &KVO_UIMissionProgress::m_checkMark).Required();
}

void KVO_UIMissionProgress::OnEnable() {
    KVO_UIObject::OnEnable();
    // Not in the start hook: the header is switched off and on again, which ends every task below it.
    StartTask(CoMain());
}

void KVO_UIMissionProgress::SetIndex(int a_index) {
    // A slot waits at most once, which is enough because Announce reads its progress only when it
    // is played. With 0, 1, 2 queued, a new 1 gives 0, 2, 1.
    std::erase(m_stackList, a_index);
    m_stackList.push_back(a_index);
}

Task KVO_UIMissionProgress::CoMain() {
    for (;;) {
        // Gives up the frame on every pass; with an empty queue the loop would otherwise never
        // yield.
        co_await NextFrame();
        if (!m_stackList.empty()) {
            const int slot = m_stackList.front();
            // Taken off before it plays, so a change that arrives during the animation is queued
            // again and not lost.
            m_stackList.pop_front();
            co_await CoPlay(slot);
        }
        CheckStart();
    }
}

Task KVO_UIMissionProgress::CoPlay(int a_index) {
    const KVO_List_MissionParam* mission = KVO_System::UserData()->GetDailyMission(a_index);
    if (!mission) co_return;
    Announce(a_index, *mission);
    // The flag may still be up from the last announcement; a frame with it down lets the animator
    // see it rise again.
    m_animator->SetBool("OpenFlag", false);
    co_await NextFrame();
    m_animator->SetBool("OpenFlag", true);
    co_await NextFrame();
    co_await KVO_WaitForAnimation(m_animator);
}

void KVO_UIMissionProgress::Announce(int a_index, const KVO_List_MissionParam& a_mission) {
    const KVO_Localize* texts = KVO_System::Localize();
    const int progress = KVO_System::UserData()->GetDailyMissionProgress(a_index);
    const bool isNew = progress == 0;
    // For a count of 3, progress 0 is new, 2 is under way and 3 is cleared. Zero progress is new
    // even if the count is 0.
    const bool isCleared = !isNew && progress >= a_mission.m_count;
    m_titleLabel->SetText(texts->GetText(isNew ? "TXT_UI_DAILY_MISSION_START" : "TXT_UI_DAILY_MISSION_TITLE"));
    // Slots count from 0, the label from 1.
    m_indexLabel->SetText(std::to_string(a_index + 1));
    m_subTitleLabel->SetText(KVO_System::UserData()->GetDailyMissionName(a_index));
    m_achieveCountLabel->SetText(
        texts->GetText("TXT_UI_DAILY_MISSION_ACHIEVE_SIMPLE",
                       {{"[NUM]", std::to_string(progress)}, {"[MAX]", std::to_string(a_mission.m_count)}}));
    m_checkMark->GetNode()->SetActive(isCleared);
    const char* underWay = isCleared ? "SE_MISSION_CLEAR" : "SE_MISSION_POINT";
    KVO_System::Sound()->PlaySE(isNew ? "SE_MISSION_START" : underWay, 1);
}
