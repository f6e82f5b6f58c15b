#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "framework/userdata/EntryList.h"
#include "framework/userdata/KVO_Define_MissionType.h"
#include "framework/userdata/KVO_List_UserDataInventory.h"
#include "framework/userdata/UserDataDefinitions.h"
#include "framework/userdata/UserDataEntries.h"

struct KVO_List_MissionParam;

/// The one store of saved data. Values change in memory at once and reach the disk at the next Save.
class KVO_UserDataManager : public engine::Component {
public:
    static constexpr int kDailyMissionSlots = 3;

    void OnCreate() override;
    void OnUpdate() override;
    void OnQuit() override;

    // Lookups: null, or false, when no entry of that type has exactly that name. Entries last for the whole run.
    KVO_List_UserDataFlag* GetFlag(std::string_view a_key) const { return m_userDataFlag.Find(a_key); }
    KVO_List_UserDataInt* GetInt(std::string_view a_key) const { return m_userDataInt.Find(a_key); }
    KVO_List_UserDataFloat* GetFloat(std::string_view a_key) const { return m_userDataFloat.Find(a_key); }
    KVO_List_UserDataString* GetString(std::string_view a_key) const { return m_userDataString.Find(a_key); }
    KVO_List_UserDataDate* GetDate(std::string_view a_key) const { return m_userDataDate.Find(a_key); }
    KVO_List_UserDataInventory* GetInventory(std::string_view a_key);
    KVO_List_UserDataInventory* GetInventory(int a_id);
    std::vector<KVO_List_UserDataInventory*> GetInventoryPrefix(std::string_view a_prefix);

    bool TryGetFlag(std::string_view a_key, KVO_List_UserDataFlag*& a_entry) const {
        return (a_entry = GetFlag(a_key));
    }
    bool TryGetInt(std::string_view a_key, KVO_List_UserDataInt*& a_entry) const { return (a_entry = GetInt(a_key)); }
    bool TryGetFloat(std::string_view a_key, KVO_List_UserDataFloat*& a_entry) const {
        return (a_entry = GetFloat(a_key));
    }
    bool TryGetString(std::string_view a_key, KVO_List_UserDataString*& a_entry) const {
        return (a_entry = GetString(a_key));
    }
    bool TryGetDate(std::string_view a_key, KVO_List_UserDataDate*& a_entry) const {
        return (a_entry = GetDate(a_key));
    }
    bool TryGetInventory(std::string_view a_key, KVO_List_UserDataInventory*& a_entry) {
        return (a_entry = GetInventory(a_key));
    }

    /// An int entry's value, else a flag as 0 or 1, else the key itself read as a number, else 0.
    int GetIntValue(std::string_view a_key) const;

    // Loading and saving.
    /// Returns every entry to its default, in place.
    void InitParam();
    void Load();
    /// False when nothing reached the disk; the saved notice is then not shown.
    bool Save(bool a_isSaveEffect);
    /// Saves without waiting for the disk, which can take longer than a frame: the notices come when the write ends.
    void SaveLater(bool a_isSaveEffect);
    /// Erases all progress and settings but the language, and saves with the notice.
    void ResetAll();
    bool IsCreateSaveFirst() const { return m_isCreateSaveFirst; }

    // Rank and money.
    int GetRank() const;
    /// The experience still needed for the next rank.
    int GetExp() const;
    /// True when the rank went up, which it does by one at most; the surplus is dropped.
    bool AddExp(int a_value);
    void ForceSetRank(int a_rank);
    std::int64_t RestRecoveryStaminaTime() const;
    int GetGameMoney() const;
    /// Ignores amounts below 1.
    void AddGameMoney(int a_value);
    /// False, and no change, when the player has less.
    bool SpendGameMoney(int a_value);

    // Play records.
    std::string GetPlayTimeText() const;
    void AddClearCount() { m_clearCount->AddValue(1); }
    int GetClearCount() const { return m_clearCount->GetValue(); }
    void AddMoveLength(float a_length) { m_moveLength->AddValue(a_length); }
    std::string GetMoveLengthText() const;
    void AddStarCount(int a_count) { m_starCount->AddValue(a_count); }
    int GetStarCount() const { return m_starCount->GetValue(); }
    void AddRainbowStarCount(int a_count) { m_rainbowStarCount->AddValue(a_count); }
    int GetRainbowStarCount() const { return m_rainbowStarCount->GetValue(); }
    void SetSuccessAttack(bool a_success);
    std::string GetSuccessAttackText() const;
    /// The best score of a character on a stage, 0 when there is none. Always true.
    bool TryGetStarCountMax(int a_stageNum, int a_charaId, int& a_starCount) const;
    bool IsGetRainbowStar(int a_stageNum, int a_indexNum) const;

    // Items.
    int GetInventoryNewAllCount() const;
    int GetInventoryNewCount(std::string_view a_spriteName) const;
    void FullInventory();
    void RefleshShopState();
    /// Takes off every worn item that the player does not own.
    void InitCostume();

    // Settings.
    void SetBGMVolume(float a_volume) { m_volumeBGM->SetValue(a_volume); }
    float GetBGMVolume() const { return m_volumeBGM->GetValue(); }
    void SetSEVolume(float a_volume) { m_volumeSE->SetValue(a_volume); }
    float GetSEVolume() const { return m_volumeSE->GetValue(); }
    void SetMessageSpeed(int a_index) { m_messageSpeed->SetValue(a_index); }
    int GetMessageSpeed() const { return m_messageSpeed->GetValue(); }
    int GetMessageSpeedCharsPerSecond() const;
    void UpdateLastShutdown();

    // Daily missions. Play does not advance them: only the command that completes them does.
    bool IsDailyMissionEnable(int /*a_slot*/) const { return false; }
    bool AddDailyMissionCount(KVO_Define_MissionType /*a_type*/, int /*a_count*/) { return false; }
    /// Null for an empty slot, and for one that names no mission.
    const KVO_List_MissionParam* GetDailyMission(int a_slot) const;
    int GetDailyMissionProgress(int a_slot) const;
    /// Seconds left of the slot's period; negative once it has passed.
    std::int64_t GetDailyMissionTime(int a_slot) const;
    std::string GetDailyMissionName(int a_slot) const;
    int GetDailyMissionClearCount() const;
    void ChangeDailyMission(int a_slot);
    /// Gives every achieved slot a new mission and returns the sum of their rewards.
    int AchieveReportDailyMission();

private:
    void CacheEntries();
    /// Every key that Save writes.
    std::vector<std::string> SaveKeys();
    /// Sets every entry's value in the store.
    void StoreValues();
    /// Tells the player what a save came to.
    void ShowSaveOutcome(bool a_isSaved, bool a_isSaveEffect);
    bool IsDailyMissionAchieved(int a_slot) const;

    UserDataDefinitions m_definitions;
    EntryList<KVO_List_UserDataFlag> m_userDataFlag;
    EntryList<KVO_List_UserDataInt> m_userDataInt;
    EntryList<KVO_List_UserDataFloat> m_userDataFloat;
    EntryList<KVO_List_UserDataString> m_userDataString;
    EntryList<KVO_List_UserDataDate> m_userDataDate;
    std::deque<KVO_List_UserDataInventory> m_userDataInventory;
    bool m_isCreateSaveFirst = true;
    /// A save handed over since the last outcome asked for the saved notice.
    bool m_isSaveEffectDue = false;

    KVO_List_UserDataInt* m_messageSpeed = nullptr;
    KVO_List_UserDataFloat* m_playTimeCount = nullptr;
    KVO_List_UserDataInt* m_clearCount = nullptr;
    KVO_List_UserDataFloat* m_moveLength = nullptr;
    KVO_List_UserDataInt* m_starCount = nullptr;
    KVO_List_UserDataInt* m_rainbowStarCount = nullptr;
    std::vector<KVO_List_UserDataInt*> m_successAttack;
    KVO_List_UserDataInt* m_successAttackIndex = nullptr;
    KVO_List_UserDataFloat* m_volumeBGM = nullptr;
    KVO_List_UserDataFloat* m_volumeSE = nullptr;
};
