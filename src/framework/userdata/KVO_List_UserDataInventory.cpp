/*
 * Keeps the count, the obtained mark and the shop state of one item, and sells it against the
 * store's game money. Init sets the defaults of the item's row, RefleshShopState then releases it
 * if its flag allows, and LoadData puts saved numbers over both. Buying goes through IsEnableBuy
 * and ends in SetCount, which also moves the shop state. SetSaveData only hands the values to
 * Preferences; writing them out is left to the caller.
 */
#include "framework/userdata/KVO_List_UserDataInventory.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/services/Preferences.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "framework/userdata/SavedValue.h"

using engine::Preferences;

namespace {

constexpr const char* kCountSuffix = "_ITEMCOUNT";
constexpr const char* kObtainedSuffix = "_ISGET";
constexpr const char* kShopStateSuffix = "_SHOPSTATE";

struct TextFamily {
    std::string_view itemPrefix;
    std::string_view keyPrefix;
};

// The first matching prefix wins, so a prefix that begins another one must stand after it.
constexpr TextFamily kTextFamilies[] = {
    {"PRM_INV_DRESSING_TEST", "TXT_ITM_"},      {"PRM_INV_TOOL_", "TXT_ITM_TOOL_"},
    {"PRM_INV_MEMORIES_M_", "TXT_ITM_MEMORY_"}, {"PRM_INV_SILHOUETTE_", "TXT_ITM_SILHOUETTE_"},
    {"PRM_INV_COSTUME_", "TXT_ITM_COSTUME_"},   {"PRM_INV_HAIRSTYLE_", "TXT_ITM_HAIRSTYLE_"},
    {"PRM_INV_GRASS_", "TXT_ITM_GRASS_"},
};

// The index, not the item's name, ends the key: a PRM_INV_TOOL_ item with index 3 and the kind
// NAME gives TXT_ITM_TOOL_NAME_3. A name of no family gives an empty key.
std::string TextKey(const KVO_List_UserDataInventoryParam& a_param, std::string_view a_kind) {
    for (const TextFamily& family : kTextFamilies) {
        if (a_param.name.starts_with(family.itemPrefix)) {
            return fmt::format("{}{}_{}", family.keyPrefix, a_kind, a_param.index);
        }
    }
    return {};
}

/// An item takes its numbers as they are stored, even those outside 0 to `a_most`, as long as an int can hold them.
int ReadNumber(const std::string& a_key, int a_present, int a_most) {
    const std::optional<std::int64_t> stored = SavedValue::ReadWhole(a_key);
    if (!stored) return a_present;
    if (!std::in_range<int>(*stored)) {
        // With a most of 99, a stored 5000000000 becomes 99 and -5000000000 becomes 0.
        const int nearest = *stored < 0 ? 0 : a_most;
        SavedValue::Mend(a_key, "beyond 32 bits", fmt::format("{} is used", nearest));
        return nearest;
    }
    if (*stored < 0 || *stored > a_most) SavedValue::Warn(a_key, "out of range", "it is taken as it is");
    return static_cast<int>(*stored);
}

}  // namespace

KVO_List_UserDataInventory::KVO_List_UserDataInventory(const KVO_List_UserDataInventoryParam& a_param,
                                                       KVO_UserDataManager& a_store)
    : m_param(&a_param), m_store(&a_store) {
    // Init comes first because RefleshShopState builds on the state it sets. The store's flags
    // must exist by now, or an item with a release flag stays locked.
    Init();
    RefleshShopState();
}

void KVO_List_UserDataInventory::Init() {
    m_count = m_param->default_count;
    m_isGet = m_count != 0;
    // An owned item that is no treasure starts at None too, so it can still go on sale as New.
    m_shopState = m_isGet && IsTreasure() ? ShopState::SoldOut : ShopState::None;
}

void KVO_List_UserDataInventory::RefleshShopState() {
    // One call can go from None through Lock to New. A "disable" item stays at None, and states
    // past Lock are left alone.
    if (m_shopState == ShopState::None && !IsReleaseDisable()) m_shopState = ShopState::Lock;
    if (m_shopState != ShopState::Lock) return;

    const KVO_List_UserDataFlag* flag = ReleaseFlag();
    if (m_param->release_flag.empty() || (flag && flag->GetValue())) m_shopState = ShopState::New;
}

void KVO_List_UserDataInventory::SetCount(int a_count) {
    if (a_count < 0) return;
    m_count = std::min(a_count, GetMaxCount());
    // Tests the argument, not the stored count: 0 empties the item but keeps its obtained mark and
    // shop state. With a maximum of 5, a count of 7 is stored as 5.
    if (a_count == 0) return;
    m_isGet = true;
    m_shopState = IsTreasure() ? ShopState::SoldOut : ShopState::Unlock;
}

bool KVO_List_UserDataInventory::DisableNew() {
    if (m_shopState != ShopState::New) return false;
    m_shopState = ShopState::Unlock;
    return true;
}

void KVO_List_UserDataInventory::ForceStateNew() {
    // The flag is set for good, so other items that name it are released too at their next
    // RefleshShopState.
    if (KVO_List_UserDataFlag* flag = ReleaseFlag()) flag->SetValue(true);
    m_isGet = false;
    // SetCount(0) touches neither the obtained mark nor the shop state, hence the separate
    // assignments around it.
    SetCount(0);
    m_shopState = ShopState::New;
}

int KVO_List_UserDataInventory::IsEnableBuy() const {
    int reasons = 0;
    // Relies on the order of ShopState. A number outside the enum, which LoadData lets through,
    // counts as not displayed.
    const bool isReleased = m_shopState >= ShopState::New && m_shopState <= ShopState::SoldOut;
    if (!isReleased) reasons |= BuyReturnFlag::NotDisplayed;
    if (m_count >= GetMaxCount() || m_shopState == ShopState::SoldOut) reasons |= BuyReturnFlag::CountMax;
    if (m_store->GetGameMoney() < GetPrice()) reasons |= BuyReturnFlag::ShortOfMoney;
    // The reasons add up: a sold-out item that is also too dear gives 4 + 8 = 12. Success is 1,
    // not 0, so compare with it rather than test for zero.
    return reasons != 0 ? reasons : BuyReturnFlag::Success;
}

bool KVO_List_UserDataInventory::Buy() {
    if (IsEnableBuy() != BuyReturnFlag::Success || !m_store->SpendGameMoney(GetPrice())) return false;
    // A loaded count may be negative. From -3, a plain + 1 would pass -2, which SetCount ignores
    // after the money is spent; this way it becomes 1.
    SetCount(std::max(m_count, 0) + 1);
    return true;
}

std::string KVO_List_UserDataInventory::GetItemName() const {
    return KVO_System::Localize()->GetText(GetItemNameTextKey());
}

std::string KVO_List_UserDataInventory::GetItemInfo() const {
    return KVO_System::Localize()->GetText(GetItemInfoTextKey());
}

std::string KVO_List_UserDataInventory::ItemNameTextKey(const KVO_List_UserDataInventoryParam& a_param) {
    return TextKey(a_param, "NAME");
}

std::string KVO_List_UserDataInventory::ItemInfoTextKey(const KVO_List_UserDataInventoryParam& a_param) {
    return TextKey(a_param, "INFO");
}

void KVO_List_UserDataInventory::SetSaveData() const {
    Preferences& preferences = Preferences::Instance();
    preferences.SetInt(SaveKey(kCountSuffix), m_count);
    preferences.SetInt(SaveKey(kObtainedSuffix), m_isGet ? 1 : 0);
    preferences.SetInt(SaveKey(kShopStateSuffix), static_cast<int>(m_shopState));
}

void KVO_List_UserDataInventory::LoadData() {
    // Such an item ignores the save altogether and goes back to its defaults. This holds for
    // treasures of exactly 1; higher values are read from the save.
    const bool isAlwaysOwned = m_param->treasures == 1 && m_param->default_count != 0;
    if (isAlwaysOwned) {
        Init();
        return;
    }
    constexpr int kLastShopState = static_cast<int>(ShopState::SoldOut);
    m_count = ReadNumber(SaveKey(kCountSuffix), m_count, GetMaxCount());
    // Only a stored 1 means obtained. A missing key keeps the present value, here as for the other
    // two.
    m_isGet = ReadNumber(SaveKey(kObtainedSuffix), m_isGet ? 1 : 0, 1) == 1;
    m_shopState =
        static_cast<ShopState>(ReadNumber(SaveKey(kShopStateSuffix), static_cast<int>(m_shopState), kLastShopState));
}

KVO_List_UserDataFlag* KVO_List_UserDataInventory::ReleaseFlag() const {
    const std::string& flagName = m_param->release_flag;
    return flagName.find("PRM_FLAG") != std::string::npos ? m_store->GetFlag(flagName) : nullptr;
}

std::array<std::string, 3> KVO_List_UserDataInventory::SaveKeys() const {
    return {SaveKey(kCountSuffix), SaveKey(kObtainedSuffix), SaveKey(kShopStateSuffix)};
}

std::string KVO_List_UserDataInventory::SaveKey(const char* a_suffix) const {
    // Built from the id, so an item can be renamed without losing its save, but not renumbered. Id
    // 12 gives PRM_INV_12_ITEMCOUNT.
    return fmt::format("PRM_INV_{}{}", id(), a_suffix);
}
