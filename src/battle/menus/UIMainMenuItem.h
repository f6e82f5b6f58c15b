#pragma once

#include "battle/menus/UIMenuItem.h"

struct LMQ_List_MainMenuParam;

namespace LQM::UI {

/// The card of one row of the main menu. It is never locked.
class UIMainMenuItem : public UIMenuItem {
public:
    static void Describe(Fields<UIMainMenuItem>& a_fields);

    void Setup(int a_id) { m_id = a_id; }
    /// Shows the row, in the current language.
    void Setup();
    void OnClick();

private:
    const LMQ_List_MainMenuParam* m_param = nullptr;
};

}  // namespace LQM::UI
