/*
 * Fills a scrolling list with a button per arts, shows those that fit one slot, and writes the
 * picked one to the player's data. SetParam stores the character, slot and weapon state; Reflesh
 * then builds the list if needed, filters it and marks the equipped item. A click on an item moves
 * the selection, and the change button makes the selected item the equipped one. These two items
 * together decide the button's state and what the info window compares.
 */
#include "battle/select/UIArtsChangePopup.h"

#include "battle/select/ArtsSlots.h"
#include "battle/select/UIArtsInfoWindow.h"
#include "battle/select/UIArtsSelectItem.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/BallGameRows.h"
#include "battle/ui/Lookups.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"

namespace LQM::UI {

void UIArtsChangePopup::Describe(Fields<UIArtsChangePopup>& a_fields) {
    a_fields.Inherit<UIPopup>();
    a_fields.Add("m_uiArtsButtonPrefab", &UIArtsChangePopup::m_uiArtsButtonPrefab).Required();
    a_fields.Add("m_grid", &UIArtsChangePopup::m_grid).Required();
    a_fields.Add("m_changeButton", &UIArtsChangePopup::m_changeButton).Required();
    a_fields.Add("m_uiArtsInfoWindow", &UIArtsChangePopup::m_uiArtsInfoWindow).Required();
    a_fields.Add("m_popupBase", &UIArtsChangePopup::m_popupBase).Required();
    a_fields.Add("m_pivotArray", &UIArtsChangePopup::m_pivotArray);
    a_fields.Method("OnChangeButton", &UIArtsChangePopup::OnChangeButton);
}

void UIArtsChangePopup::OnStart() {
    UIPopup::OnStart();
    Reflesh();
}

void UIArtsChangePopup::BeginOpen() {
    if (!m_scrollRect) return;
    // Ends any scrolling still under way, so that it does not carry the list off the equipped
    // item.
    m_scrollRect->StopMovement();
    if (m_equipmentItem) m_scrollRect->ScrollTo(*m_equipmentItem->GetNode());
}

void UIArtsChangePopup::Setup() {
    // The exchange hands back the old flag, so Reflesh can call this each time without adding the
    // buttons twice.
    if (std::exchange(m_isSetup, true)) return;
    for (const LMQ_List_ArtsParam& arts : OmbristSystem::Instance()->ArtsDataList()) {
        if (arts.enableUI != 1) continue;
        auto* item = Instantiate<UIArtsSelectItem>(m_uiArtsButtonPrefab, m_grid.Ptr());
        item->GetNode()->SetName("Arts" + std::to_string(arts.id));
        item->Setup(arts);
        item->Button()->Clicked().Add(this, [this, item] { SetSelected(item); });
        m_uiButtonList.emplace_back(item);
    }
}

void UIArtsChangePopup::SetParam(int a_charaId, int a_equipType, bool a_isWeapon) {
    m_charaId = a_charaId;
    m_equipType = static_cast<ArtsSlots::Slot>(a_equipType);
    m_isWeapon = a_isWeapon;

    // The base goes to the pivot and the window back by as much, so it stays centred but grows from its slot.
    const auto* window = m_popupBase->GetBelow<Sprite>();
    // A pivot of (0, 1) on a 400 by 300 window gives (-200, 150); a pivot of (0.5, 0.5) moves
    // nothing.
    const Vec3 pivot(window->Size() * (EntryAt(m_pivotArray, a_equipType) - 0.5f), 0);
    m_popupBase->SetLocalPosition(pivot);
    window->GetNode()->SetLocalPosition(-pivot);
    Reflesh();
}

KVO_List_UserDataInt* UIArtsChangePopup::SlotEntry() const {
    return KVO_System::UserData()->GetInt(ArtsSlots::EntryName(m_charaId, m_equipType, m_isWeapon));
}

// The special slot stores the id of a special, which is turned into the id of its arts, because
// the list works with arts. A missing entry or special gives 0.
int UIArtsChangePopup::EquippedArtsId() const {
    const KVO_List_UserDataInt* entry = SlotEntry();
    if (!entry) return 0;
    if (m_equipType != ArtsSlots::Slot::Special) return entry->GetValue();
    const LMQ_List_SpecialParam* special = OmbristSystem::Instance()->GetSpecialParam(entry->GetValue());
    return special ? special->artsId : 0;
}

void UIArtsChangePopup::Reflesh() {
    Setup();
    const int slot = static_cast<int>(m_equipType);
    if (m_titleText) m_titleText->SetText(NumberedText("TXT_UI_ARTS_CHANGE_TITLE_", slot));
    const int equippedId = EquippedArtsId();
    UIArtsSelectItem* equipped = nullptr;
    for (const Ref<UIArtsSelectItem>& item : m_uiButtonList) {
        // Items are hidden rather than destroyed, so the same list serves every slot.
        const bool fits = item->ArtsParam()->equipType == slot;
        item->GetNode()->SetActive(fits);
        if (fits && item->ArtsParam()->id == equippedId) equipped = item;
    }
    // The equipped item has to be set first: SetSelected ends in RefleshButton, which compares the
    // two and would otherwise use the item of the slot shown before.
    SetEquipped(equipped);
    SetSelected(equipped);
}

void UIArtsChangePopup::SetEquipped(UIArtsSelectItem* a_item) {
    m_equipmentItem = a_item;
    for (UIArtsSelectItem* item : m_uiButtonList) item->SetEnableEquipment(item == a_item);
}

void UIArtsChangePopup::SetSelected(UIArtsSelectItem* a_item) {
    m_selectedItem = a_item;
    for (UIArtsSelectItem* item : m_uiButtonList) item->SetEnableSelected(item == a_item);
    RefleshButton();
}

void UIArtsChangePopup::RefleshButton() {
    // Picking the equipped arts again, or having neither item, leaves nothing to change.
    m_changeButton->SetInteractable(m_selectedItem.Ptr() != m_equipmentItem.Ptr());
    m_uiArtsInfoWindow->GetNode()->SetActive(m_selectedItem.Ptr() != nullptr);
    if (!m_selectedItem) return;
    const int selectedId = m_selectedItem->ArtsParam()->id;
    // With nothing equipped the arts is compared with itself, so no difference is marked.
    m_uiArtsInfoWindow->SetArtsId(selectedId, m_equipmentItem ? m_equipmentItem->ArtsParam()->id : selectedId);
}

void UIArtsChangePopup::OnChangeButton() {
    ui::PlayCue("SE_ENTER");
    KVO_List_UserDataInt* entry = SlotEntry();
    if (!entry || !m_selectedItem) return;
    int value = m_selectedItem->ArtsParam()->id;
    if (m_equipType == ArtsSlots::Slot::Special) {
        // The reverse of EquippedArtsId: finds the special that belongs to the picked arts, as its
        // id is what this slot stores. Without one, nothing is written and the marks stay.
        const auto* special =
            RowWith(OmbristSystem::Instance()->SpecialDataList(), &LMQ_List_SpecialParam::artsId, value);
        if (!special) return;
        value = special->id;
    }
    entry->SetValue(value);
    SetEquipped(m_selectedItem);
    // SetEquipped does not update the button; this disables it, as both items are now the same.
    RefleshButton();
}

}  // namespace LQM::UI
