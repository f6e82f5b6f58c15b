// Rank, money, play records, items and settings.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/services/Preferences.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_UserDataManager.h"

using engine::Clock;
using ShopState = KVO_List_UserDataInventory::ShopState;

namespace {

constexpr std::string_view kRank = "PRM_INT_USERRANK";
constexpr std::string_view kRestExp = "PRM_INT_RESTEXP";
constexpr std::string_view kMoney = "PRM_INT_GAMEMONEY";
constexpr std::string_view kWornItems[] = {"PRM_STR_WARED_COSTUME", "PRM_STR_WARED_SILHOUETTE",
                                           "PRM_STR_WARED_HAIRSTYLE", "PRM_STR_WARED_GRASS"};
// CacheEntries looks up one entry for each of these slots, numbered 0 to 99.
constexpr int kAttackRingSize = 100;
// Marks a slot that holds no result yet; results themselves are stored as 1 or 0.
constexpr int kUnwrittenAttack = -1;

}  // namespace

// Has to run once, before the first OnUpdate, since the cached pointers are used without a null
// check. The pointers stay good because entries last for the whole run. A second call would append
// another hundred pointers to m_successAttack and upset its percentage.
void KVO_UserDataManager::CacheEntries() {
    m_volumeBGM = GetFloat("PRM_FLT_BGM_VOLUME");
    m_volumeSE = GetFloat("PRM_FLT_SE_VOLUME");
    m_playTimeCount = GetFloat("PRM_FLT_PLAYTIME");
    m_clearCount = GetInt("PRM_INT_TOTAL_STAGE_CLEAR");
    m_moveLength = GetFloat("PRM_FLT_MOVELENGTH");
    m_starCount = GetInt("PRM_INT_TOTAL_STAR");
    m_rainbowStarCount = GetInt("PRM_INT_TOTAL_RAINBOW_STAR");
    for (int slot = 0; slot < kAttackRingSize; ++slot) {
        m_successAttack.push_back(GetInt(fmt::format("PRM_INT_SUCCESS_VOLLEYACTION_{}", slot)));
    }
    m_successAttackIndex = GetInt("PRM_INT_SUCCESS_VOLLEYACTION_INDEX");
    m_messageSpeed = GetInt("PRM_INT_MESSAGE_SPEED_INDEX");
}

void KVO_UserDataManager::OnUpdate() {
    m_playTimeCount->AddValue(Clock::Delta());
    // The outcome of a SaveLater is picked up here, on a later frame. The flag is cleared as it is
    // read, so one request for the notice does not carry over to the next outcome.
    if (const std::optional<bool> isSaved = engine::Preferences::Instance().TakeWriteOutcome()) {
        ShowSaveOutcome(*isSaved, std::exchange(m_isSaveEffectDue, false));
    }
}

int KVO_UserDataManager::GetRank() const {
    return GetIntValue(kRank);
}

int KVO_UserDataManager::GetExp() const {
    return GetIntValue(kRestExp);
}

// The stored value counts down to the next rank. With 30 needed, adding 20 leaves 10; adding 10
// more is no longer less than the rest, so the rank goes up.
bool KVO_UserDataManager::AddExp(int a_value) {
    if (a_value < 1) return false;
    if (GetExp() > a_value) {
        GetInt(kRestExp)->AddValue(-a_value);
        return false;
    }
    const int oldRank = GetRank();
    ForceSetRank(oldRank + 1);
    // Compares the rank as stored, so an entry that did not take the higher value gives false.
    return GetRank() > oldRank;
}

void KVO_UserDataManager::ForceSetRank(int a_rank) {
    GetInt(kRank)->SetValue(a_rank);
    // Looks up the rank as stored, not the argument, so that the experience and the stamina limit
    // belong to the rank the player really has. Without a row for it, both keep their old values.
    if (const KVO_List_RankParam* row = KVO_Parameter::Shared().FindRank(GetRank())) {
        GetInt(kRestExp)->SetValue(row->m_nextrank_exp);
        GetInt("PRM_INT_STAMINA_MAX")->SetValue(row->m_stamina);
    }
}

std::int64_t KVO_UserDataManager::RestRecoveryStaminaTime() const {
    // Stamina is never spent, so its recovery never gets under way.
    return KVO_Parameter::Shared().SystemParam().cureStaminaSeconds;
}

int KVO_UserDataManager::GetGameMoney() const {
    return GetIntValue(kMoney);
}

void KVO_UserDataManager::AddGameMoney(int a_value) {
    if (a_value > 0) GetInt(kMoney)->AddValue(a_value);
}

bool KVO_UserDataManager::SpendGameMoney(int a_value) {
    // A negative price is refused because subtracting it would add money. A price of 0 succeeds.
    if (a_value < 0 || a_value > GetGameMoney()) return false;
    GetInt(kMoney)->AddValue(-a_value);
    return true;
}

std::string KVO_UserDataManager::GetPlayTimeText() const {
    const auto seconds = static_cast<std::int64_t>(m_playTimeCount->GetValue());
    // 3725 seconds give 1:02:05. Hours are not padded and do not wrap at a day.
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string KVO_UserDataManager::GetMoveLengthText() const {
    return fmt::format("{:.1f} m", m_moveLength->GetValue());
}

// The index names the next slot to write, from 0 to 99. After 99 it returns to 0, so once the ring
// is full each new result replaces the oldest.
void KVO_UserDataManager::SetSuccessAttack(bool a_success) {
    const int slot = m_successAttackIndex->GetValue();
    m_successAttack[slot]->SetValue(a_success ? 1 : 0);
    m_successAttackIndex->SetValue((slot + 1) % kAttackRingSize);
}

std::string KVO_UserDataManager::GetSuccessAttackText() const {
    const auto count = [this](int a_value) {
        return std::ranges::count(m_successAttack, a_value, &KVO_List_UserDataInt::GetValue);
    };
    // Only written slots count. With 60 unwritten, 40 are left, and 25 successes among them give
    // 62.5, shown as 63 %. With none written the text is 0 %, which also avoids dividing by zero.
    const auto written = kAttackRingSize - count(kUnwrittenAttack);
    return fmt::format("{} %", written > 0 ? std::lround(count(1) * 100.0 / written) : 0);
}

bool KVO_UserDataManager::TryGetStarCountMax(int a_stageNum, int a_charaId, int& a_starCount) const {
    // The entry's name takes the character first and the stage second, the reverse of this
    // method's parameters.
    a_starCount = GetIntValue(UserDataDefinitions::BestScoreName(a_charaId, a_stageNum));
    return true;
}

bool KVO_UserDataManager::IsGetRainbowStar(int a_stageNum, int a_indexNum) const {
    // The entry is a flag, which GetIntValue reads as 0 or 1 when no int entry has that name. An
    // unknown stage or index gives 0, and so false.
    return GetIntValue(UserDataDefinitions::RainbowStarName(a_stageNum, a_indexNum)) != 0;
}

int KVO_UserDataManager::GetInventoryNewAllCount() const {
    // Counts the entries marked New, not how many copies of each the player holds.
    return static_cast<int>(
        std::ranges::count(m_userDataInventory, ShopState::New, &KVO_List_UserDataInventory::GetShopState));
}

int KVO_UserDataManager::GetInventoryNewCount(std::string_view a_spriteName) const {
    return static_cast<int>(std::ranges::count_if(m_userDataInventory, [&](const KVO_List_UserDataInventory& a_item) {
        return a_item.GetShopState() == ShopState::New && a_item.GetIconName() == a_spriteName;
    }));
}

void KVO_UserDataManager::FullInventory() {
    for (KVO_List_UserDataInventory& item : m_userDataInventory) item.SetCount(item.GetMaxCount());
}

void KVO_UserDataManager::RefleshShopState() {
    for (KVO_List_UserDataInventory& item : m_userDataInventory) item.RefleshShopState();
}

void KVO_UserDataManager::InitCostume() {
    for (std::string_view key : kWornItems) {
        KVO_List_UserDataString* worn = GetString(key);
        const KVO_List_UserDataInventory* item = GetInventory(worn->GetValue());
        // A worn name that matches no inventory entry is treated like an item with a count of 0.
        // The initial value that replaces it is not itself checked for ownership.
        if (!item || item->GetCount() == 0) worn->InitValue();
    }
}

int KVO_UserDataManager::GetMessageSpeedCharsPerSecond() const {
    // The setting holds a position in the messageSpeed table, not a speed.
    return KVO_Parameter::Shared().SystemParam().messageSpeed.at(GetMessageSpeed());
}

// Changes the date in memory only, so it has to come before the save that should carry it.
void KVO_UserDataManager::UpdateLastShutdown() {
    GetDate("PRM_DATE_LASTSHUTDOWN")->SetDate(KVO_DateTime::Now());
}
