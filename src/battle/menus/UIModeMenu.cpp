/*
 * Fills a parent node with one card for each main-menu row that passes the virtual filter, keeps
 * the cards in a list, and has them refresh themselves on every update.
 */
#include "battle/menus/UIModeMenu.h"

#include "battle/menus/UIMainMenuItem.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"

namespace LQM::UI {

void UIModeMenu::Describe(Fields<UIModeMenu>& a_fields) {
    a_fields.Add("m_spawnTarget", &UIModeMenu::m_spawnTarget).Required();
    a_fields.Method("Setup", &UIModeMenu::Setup);
}

// Call it once: it appends to the list and clears nothing, so a second call adds a second set of
// cards.
void UIModeMenu::Setup() {
    for (const LMQ_List_MainMenuParam& row : OmbristSystem::Instance()->GetMainMenuParam()) {
        if (!Lists(row)) continue;
        auto* item = Instantiate<UIMainMenuItem>(m_itemPrefab, m_spawnTarget.Ptr());
        item->GetNode()->SetName("Mode" + std::to_string(row.id));
        item->Setup(row.id);
        m_list.emplace_back(item);
    }
    Update();
}

void UIModeMenu::Update() {
    for (const Ref<UIMainMenuItem>& item : m_list) item->Setup();
}

}  // namespace LQM::UI
