/*
 * Narrows the mode menu to the rows whose game mode is Story, through the filter that the base's
 * Setup asks for each row.
 */
#pragma once

#include "battle/menus/UIModeMenu.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"

namespace LQM::UI {

/// The menu of the story modes alone.
class UIStoryMenu : public UIModeMenu {
public:
    static void Describe(Fields<UIStoryMenu>& a_fields) {
        a_fields.Inherit<UIModeMenu>();
        // The field is the base's, which does not register it itself.
        a_fields.Add("m_storyMenuItemPrefab", &UIStoryMenu::m_itemPrefab).Required();
    }

protected:
    bool Lists(const LMQ_List_MainMenuParam& a_row) const override {
        return a_row.gameMode == LMQ_List_GameModeDefine::Story;
    }
};

}  // namespace LQM::UI
