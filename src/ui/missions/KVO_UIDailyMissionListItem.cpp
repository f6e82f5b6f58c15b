/*
 * Shows the time left for one daily-mission slot. Setup picks the slot and draws it at once.
 * OnUpdate then calls Reflesh about every half second, which reads the time again from the user
 * data rather than counting down by itself.
 */
#include "ui/missions/KVO_UIDailyMissionListItem.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

using namespace engine;

namespace {

// Shorter than a second, so that the seconds shown do not lag by a whole one.
constexpr float kRefreshSeconds = 0.5f;

}  // namespace

void KVO_UIDailyMissionListItem::Describe(Fields<KVO_UIDailyMissionListItem>& a_fields) {
    a_fields.Inherit<KVO_UIButton>();
    a_fields.Add("m_enableObject", &KVO_UIDailyMissionListItem::m_enableObject).Required();
    a_fields.Add("m_disableObject", &KVO_UIDailyMissionListItem::m_disableObject).Required();
    a_fields.Add("m_restTimeLabel", &KVO_UIDailyMissionListItem::m_restTimeLabel).Required();
}

void KVO_UIDailyMissionListItem::Setup(int a_index) {
    m_index = a_index;
    Reflesh();
}

void KVO_UIDailyMissionListItem::Reflesh() {
    m_enableObject->SetActive(false);
    m_disableObject->SetActive(true);
    // A time already past shows as 00:00:00.
    const std::int64_t seconds = std::max<std::int64_t>(KVO_System::UserData()->GetDailyMissionTime(m_index), 0);
    // 3725 seconds give 01:02:05. Hours do not wrap at a day, so 90000 gives 25:00:00.
    const std::string time = fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
    m_restTimeLabel->SetText(KVO_System::Localize()->GetText("TXT_UI_DAILY_MISSION_DATE", {{"[Time]", time}}));
    m_lastRefleshTime = Clock::Time();
}

void KVO_UIDailyMissionListItem::OnUpdate() {
    if (Clock::Time() - m_lastRefleshTime >= kRefreshSeconds) Reflesh();
}
