#pragma once

#include "battle/menus/UIModeMenu.h"

namespace LQM::UI {

/// The menu of all the battle's modes.
class UIMainMenu : public UIModeMenu {
public:
    static void Describe(Fields<UIMainMenu>& a_fields) {
        a_fields.Inherit<UIModeMenu>();
        a_fields.Add("m_mainMenuItemPrefab", &UIMainMenu::m_itemPrefab).Required();
    }
};

}  // namespace LQM::UI
