/*
 * Fills a menu card from the table row whose id matches its own, and reports a click with that id.
 */
#include "battle/menus/UIMainMenuItem.h"

#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "battle/ui/Lookups.h"
#include "engine/text/Label.h"

namespace LQM::UI {

void UIMainMenuItem::Describe(Fields<UIMainMenuItem>& a_fields) {
    a_fields.Inherit<UIMenuItem>();
    a_fields.Method("OnClick", &UIMainMenuItem::OnClick);
}

void UIMainMenuItem::Setup() {
    m_param = RowWith(OmbristSystem::Instance()->GetMainMenuParam(), &LMQ_List_MainMenuParam::id, m_id);
    // Without a matching row the card keeps its look, and OnClick does nothing because m_param is
    // null.
    if (!m_param) return;
    ShowMode(m_param->gameMode);
    m_uiSubtitleText->SetText(NumberedText("TXT_MAINMENU_", m_id));
    ui::SetAllActive(m_lockActiveArray, false);
}

void UIMainMenuItem::OnClick() {
    if (m_param) OmbristSystem::Instance()->OnButtonMainMenu(m_param->id);
}

}  // namespace LQM::UI
