// The three daily-mission slots.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"

using engine::Random;

namespace {

// GetIntValue also returns 0 for a key that has no entry, so a slot number without entries reads
// as an empty slot too.
constexpr int kEmptySlot = 0;

std::string MissionKey(int a_slot) {
    return fmt::format("PRM_INT_DAILYMISSION_INDEX_{}", a_slot);
}

std::string ProgressKey(int a_slot) {
    return fmt::format("PRM_INT_DAILYMISSION_ACHIEVED_{}", a_slot);
}

std::string AchievedDateKey(int a_slot) {
    return fmt::format("PRM_DATE_LASTDAILYMISSION_{}", a_slot);
}

// A weighted draw: each row takes a stretch of 0 to total as long as its weight. With weights 1
// and 3, a draw of 2.5 is not below 1, drops to 1.5, and falls to the second row. Null when the
// table is empty or no row takes the draw, as when it equals the total.
const KVO_List_MissionParam* DrawMission() {
    const std::vector<KVO_List_MissionParam>& missions = KVO_Parameter::Shared().Mission();
    float total = 0;
    for (const KVO_List_MissionParam& mission : missions) total += mission.m_weight;

    float draw = Random::Range(0.0f, total);
    for (const KVO_List_MissionParam& mission : missions) {
        if (draw < mission.m_weight) return &mission;
        draw -= mission.m_weight;
    }
    return nullptr;
}

}  // namespace

const KVO_List_MissionParam* KVO_UserDataManager::GetDailyMission(int a_slot) const {
    const int id = GetIntValue(MissionKey(a_slot));
    return id != kEmptySlot ? KVO_Parameter::Shared().FindMission(id) : nullptr;
}

int KVO_UserDataManager::GetDailyMissionProgress(int a_slot) const {
    return GetIntValue(ProgressKey(a_slot));
}

// An empty slot is never achieved, so the clear count and the report both pass over it.
bool KVO_UserDataManager::IsDailyMissionAchieved(int a_slot) const {
    const KVO_List_MissionParam* mission = GetDailyMission(a_slot);
    return mission && GetDailyMissionProgress(a_slot) >= mission->m_count;
}

std::int64_t KVO_UserDataManager::GetDailyMissionTime(int a_slot) const {
    const KVO_List_UserDataDate* date = GetDate(AchievedDateKey(a_slot));
    // The period runs from the date that AchieveReportDailyMission stamped. Stamped at 1000 with a
    // period of 600, it ends at 1600, and at 1500 there are 100 seconds left.
    const std::int64_t end = KVO_DateTime::AddSeconds(date ? date->GetValue() : 0,
                                                      KVO_Parameter::Shared().SystemParam().dailyMissionSeconds);
    return KVO_DateTime::SecondsBetween(KVO_DateTime::UnixNow(), end);
}

std::string KVO_UserDataManager::GetDailyMissionName(int a_slot) const {
    const KVO_List_MissionParam* mission = GetDailyMission(a_slot);
    if (!mission) return {};
    const std::string key = fmt::format("TXT_UI_DAILY_MISSION_CONDITION_{}", mission->m_condition);
    return KVO_System::Localize()->GetText(key, {{"[Count]", std::to_string(mission->m_count)}});
}

int KVO_UserDataManager::GetDailyMissionClearCount() const {
    int count = 0;
    for (int slot = 0; slot < kDailyMissionSlots; ++slot) count += IsDailyMissionAchieved(slot) ? 1 : 0;
    return count;
}

// Leaves the slot's date alone, so a change by itself does not restart the period. When nothing
// could be drawn the old mission stays, but its progress still goes back to 0.
void KVO_UserDataManager::ChangeDailyMission(int a_slot) {
    if (a_slot < 0 || a_slot >= kDailyMissionSlots) return;
    if (const KVO_List_MissionParam* mission = DrawMission()) GetInt(MissionKey(a_slot))->SetValue(mission->m_id);
    GetInt(ProgressKey(a_slot))->SetValue(0);
}

int KVO_UserDataManager::AchieveReportDailyMission() {
    int reward = 0;
    for (int slot = 0; slot < kDailyMissionSlots; ++slot) {
        if (!IsDailyMissionAchieved(slot)) continue;
        // The reward must be read before ChangeDailyMission, which replaces the mission that this
        // looks up. The sum is only returned: adding it to the player's money is left to the
        // caller.
        reward += GetDailyMission(slot)->m_reward;
        GetDate(AchievedDateKey(slot))->SetDate(KVO_DateTime::Now());
        ChangeDailyMission(slot);
    }
    return reward;
}
