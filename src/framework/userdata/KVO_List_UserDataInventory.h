#pragma once

#include <array>
#include <string>

#include "framework/tables/UserDataRows.h"

class KVO_List_UserDataFlag;
class KVO_UserDataManager;

/// One saved item: how many the player owns, and how the shop offers it.
class KVO_List_UserDataInventory {
public:
    enum class ShopState { None, Lock, New, Unlock, SoldOut };

    /// The bits that IsEnableBuy reports.
    struct BuyReturnFlag {
        static constexpr int Success = 1;
        static constexpr int NotDisplayed = 2;
        static constexpr int CountMax = 4;
        static constexpr int ShortOfMoney = 8;
    };

    KVO_List_UserDataInventory(const KVO_List_UserDataInventoryParam& a_param, KVO_UserDataManager& a_store);

    int id() const { return m_param->id; }
    const std::string& name() const { return m_param->name; }
    const KVO_List_UserDataInventoryParam& Param() const { return *m_param; }
    int GetMaxCount() const { return m_param->count_max; }
    int GetPrice() const { return m_param->price; }
    const std::string& GetIconName() const { return m_param->icon_sprite_name; }
    bool IsReleaseDisable() const { return m_param->release_flag == "disable"; }

    int GetCount() const { return m_count; }
    bool IsGet() const { return m_isGet; }
    ShopState GetShopState() const { return m_shopState; }

    void Init();
    /// Moves an item that is not yet released towards New.
    void RefleshShopState();
    /// A negative count is ignored. A count of 0 leaves the item obtained.
    void SetCount(int a_count);
    /// Marks a new item as seen; false when it was not new.
    bool DisableNew();
    /// Takes the item away and puts it back on sale.
    void ForceStateNew();

    /// BuyReturnFlag::Success, or every reason why it cannot be bought.
    int IsEnableBuy() const;
    /// Takes the price and adds the item, or changes nothing and returns false.
    bool Buy();

    std::string GetItemNameTextKey() const { return ItemNameTextKey(*m_param); }
    std::string GetItemInfoTextKey() const { return ItemInfoTextKey(*m_param); }
    std::string GetItemName() const;
    std::string GetItemInfo() const;
    static std::string ItemNameTextKey(const KVO_List_UserDataInventoryParam& a_param);
    static std::string ItemInfoTextKey(const KVO_List_UserDataInventoryParam& a_param);

    void SetSaveData() const;
    void LoadData();
    /// The three keys under which the item is saved.
    std::array<std::string, 3> SaveKeys() const;

private:
    bool IsTreasure() const { return m_param->treasures >= 1; }
    KVO_List_UserDataFlag* ReleaseFlag() const;
    std::string SaveKey(const char* a_suffix) const;

    const KVO_List_UserDataInventoryParam* m_param;
    KVO_UserDataManager* m_store;
    int m_count = 0;
    bool m_isGet = false;
    ShopState m_shopState = ShopState::None;
};
