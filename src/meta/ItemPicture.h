#pragma once

#include <string>
#include <string_view>

#include "framework/userdata/KVO_List_UserDataInventory.h"

/// The name of an item's own picture: UI_ITEM_COSTUME_1 for PRM_INV_COSTUME_1.
inline std::string ItemPicture(const KVO_List_UserDataInventory& a_item) {
    constexpr std::string_view kItemPrefix = "PRM_INV_";
    return "UI_ITEM_" + a_item.name().substr(kItemPrefix.size());
}
