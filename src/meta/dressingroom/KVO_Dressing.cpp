/*
 * Runs a room where items are listed by tab and put on the figure. OnPreSetup fetches one item
 * list per tab, remembers the outfit and opens the list; OnUpdate then turns the list's selection
 * into the item that OnWaredButton acts on. An owned item becomes part of the outfit to keep,
 * while any other costs a ticket and stays on only until CoEnd or OnQuit puts the kept outfit
 * back. The input block is also a lock: while it is up, OnUpdate leaves the selection alone.
 */
#include "meta/dressingroom/KVO_Dressing.h"

#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/ItemPicture.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"

namespace {

/// What one tab lists, and how the figure wears it.
struct Kind {
    const char* m_prefix;
    const char* m_titleKey;
    // Member pointers let one loop over the tabs read and change every slot of the figure.
    KVO_List_UserDataInventory* (KVO_Chara::*m_getWorn)() const;
    void (KVO_Chara::*m_setWorn)(const std::string&);
};

// The order is shared with the tab buttons in OnStart, the item lists and the slots of an Outfit,
// so a row cannot be moved alone.
constexpr Kind kKinds[] = {
    {"PRM_INV_COSTUME_", "TXT_UI_DRESSING_TAB_COSTUME", &KVO_Chara::GetCostume, &KVO_Chara::SetCostume},
    {"PRM_INV_HAIRSTYLE_", "TXT_UI_DRESSING_TAB_HAIRSTYLE", &KVO_Chara::GetHairStyle, &KVO_Chara::SetHairStyle},
    {"PRM_INV_GRASS_", "TXT_UI_DRESSING_TAB_ACCESSORY", &KVO_Chara::GetGrass, &KVO_Chara::SetGrass},
    {"PRM_INV_SILHOUETTE_", "TXT_UI_DRESSING_TAB_SILHOUETTE", &KVO_Chara::GetSilhouette, &KVO_Chara::SetSilhouette},
};

constexpr int kFrontTabOrder = 2001;
constexpr int kBackTabOrder = 999;
// Speeds are in fades per second. At 60 frames a second, 128 finishes in a single step, while 6
// takes about 10 frames.
constexpr float kFadeOutSpeed = 128;
constexpr float kFadeInSpeed = 6;
constexpr int kPictureSprite = 1;

}  // namespace

void KVO_Dressing::Describe(Fields<KVO_Dressing>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_comboBox", &KVO_Dressing::m_comboBox).Required();
    a_fields.Add("m_uiWaredButton", &KVO_Dressing::m_uiWaredButton).Required();
    a_fields.Add("m_uiToggleListButton", &KVO_Dressing::m_uiToggleListButton).Required();
    a_fields.Add("m_uiToggleListAlpha", &KVO_Dressing::m_uiToggleListAlpha).Required();
    a_fields.Add("m_uiToggleListLabel", &KVO_Dressing::m_uiToggleListLabel).Required();
    a_fields.Add("m_toggleListOnAlpha", &KVO_Dressing::m_toggleListOnAlpha);
    a_fields.Add("m_toggleListOffAlpha", &KVO_Dressing::m_toggleListOffAlpha);
    a_fields.Add("m_particle", &KVO_Dressing::m_particle).Required();
    a_fields.Add("m_wearParticle", &KVO_Dressing::m_wearParticle).Required();
    a_fields.Add("m_tabList", &KVO_Dressing::m_tabList).Required();
    a_fields.Add("m_uiBackButton", &KVO_Dressing::m_uiBackButton).Required();
    a_fields.Add("m_tabFadeObject", &KVO_Dressing::m_tabFadeObject).Required();
    a_fields.Add("m_charaPose", &KVO_Dressing::m_charaPose).Required();
    a_fields.Add("m_wearPose", &KVO_Dressing::m_wearPose);
}

void KVO_Dressing::OnStart() {
    m_chara = KVO_System::CharaManager()->GetChara();
    m_chara->SetPose(m_charaPose);
    m_tabList[0]->SetClickCallback([this] { return OnTabCostume(); });
    m_tabList[1]->SetClickCallback([this] { return OnTabHairStyle(); });
    m_tabList[2]->SetClickCallback([this] { return OnTabAccessory(); });
    m_tabList[3]->SetClickCallback([this] { return OnTabSilhouette(); });
    m_uiToggleListButton->SetClickCallback([this] { return OnToggleListButton(); });
    m_uiBackButton->SetClickCallback([this] { return OnChangePose(); });
    m_uiWaredButton->SetClickCallback([this] { return OnWaredButton(); });
    m_uiToggleListLabel->SetText(ui::TextOf("TXT_UI_DRESSING_LIST_SHOW"));
    PlayWarm(*m_particle);
}

Task KVO_Dressing::OnPreSetup() {
    HideHeader();
    KVO_UserDataManager* saved = KVO_System::UserData();
    // Pushed in the order of kKinds, so that a list's position is its tab's index.
    for (const Kind& kind : kKinds) m_inventoryListList.push_back(saved->GetInventoryPrefix(kind.m_prefix));
    m_testTicket = saved->GetInventory("PRM_INV_DRESSING_TEST");
    // Taken before the fade-in, during which the buttons already answer.
    m_first = m_last = WornOutfit();
    // Compared again in CoEnd, where a spent ticket alone is reason enough to save.
    m_firstTicketCount = m_testTicket->GetCount();
    ShowTab();
    return CoOpenList();
}

Task KVO_Dressing::OnPostSetup() {
    m_chara->PlayPose(0, false);
    return MetaScene::OnPostSetup();
}

void KVO_Dressing::OnUpdate() {
    // During a tab change the combo box can still hold the previous tab's selection, which must
    // not be looked up in the new tab's list.
    if (m_inventoryListList.empty() || KVO_System::UICommon()->CollisionBlock()->IsActive()) return;
    const int selected = m_comboBox->GetSelectedId();
    // The selected id is a position in the tab's list, because RefleshItems gives each button its
    // index as id. An id past the end selects nothing.
    m_selectedInventory = selected < std::ssize(TabItems()) ? TabItems()[selected] : nullptr;
    if (!m_selectedInventory) return;
    // An item can be put on when it is owned, when a ticket is left to try it, or when its button
    // is not locked.
    const bool canWear = m_selectedInventory->GetCount() > 0 || m_testTicket->GetCount() > 0 ||
                         !m_comboBox->GetItemButtonIndex(selected)->IsLock();
    m_uiWaredButton->SetButtonEnabled(canWear);
    m_uiWaredButton->SetTextKey(canWear ? "TXT_UI_DRESSING_WEAR" : "TXT_UI_DRESSING_TRYING_ON");
}

Task KVO_Dressing::CoEnd() {
    // Without the ticket entry OnPreSetup has not got as far as remembering an outfit, so there is
    // nothing to put back or compare.
    if (!m_testTicket) co_return;
    // A press of the wear button may still be loading the figure; its load has to finish before
    // the outfit is changed and loaded again.
    co_await WaitUntil([&] { return !m_uiWaredButton->IsProcessing(); });
    const bool wasTryingOn = UndoTryOn();
    // Checked after the undo, so an item that was only tried on does not count as a change of
    // outfit, though its ticket does.
    if (WornOutfit() != m_first || m_testTicket->GetCount() != m_firstTicketCount)
        KVO_System::UserData()->SaveLater(true);
    if (wasTryingOn) co_await KVO_System::CharaManager()->CoLoad(true, true, true);
}

// Nothing can be awaited here, so the outfit is put back and saved at once, without loading the
// figure again.
void KVO_Dressing::OnQuit() {
    if (m_chara && UndoTryOn()) KVO_System::UserData()->Save(false);
}

KVO_Dressing::Outfit KVO_Dressing::WornOutfit() const {
    Outfit outfit;
    for (int tab = 0; tab < kTabCount; ++tab) outfit[tab] = std::invoke(kKinds[tab].m_getWorn, *m_chara);
    return outfit;
}

// Puts back the last owned item in each slot where something else is worn, and tells whether that
// changed the outfit. After wearing an owned A and trying on B, the slot holds B and m_last holds
// A, so A returns and the result is true.
bool KVO_Dressing::UndoTryOn() {
    const Outfit worn = WornOutfit();
    for (int tab = 0; tab < kTabCount; ++tab) {
        // An empty entry has no name to pass to the setter, so its slot is left as it is.
        if (m_last[tab] && m_last[tab] != worn[tab]) std::invoke(kKinds[tab].m_setWorn, *m_chara, m_last[tab]->name());
    }
    return WornOutfit() != worn;
}

void KVO_Dressing::RefleshItems() {
    const Item* worn = WornOutfit()[TabIndex()];
    for (int index = 0; index < std::ssize(TabItems()); ++index) {
        const Item* item = TabItems()[index];
        // A skipped item still uses up its index, so the ids of the others remain positions in the
        // full list.
        if (item->GetShopState() == Item::ShopState::None) continue;
        m_comboBox->SetItemId(index, index);
        // An item with a count of 0 is locked, and only the worn one gets 0 instead of -1 as its
        // mark. OnWaredButton calls this again to move the mark.
        m_comboBox->SetItemSetting(index, {item->GetItemName()}, 0, item->GetCount() <= 0, item == worn ? 0 : -1);
        m_comboBox->GetItemButtonIndex(index)->GetSpriteIndex(kPictureSprite)->SetArt(ItemPicture(*item));
    }
}

void KVO_Dressing::ShowTab() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        m_tabList[tab]->GetSpriteIndex(0)->SetOrder(tab == TabIndex() ? kFrontTabOrder : kBackTabOrder);
    }
    const std::string name = ui::TextOf(kKinds[TabIndex()].m_titleKey);
    // The tab's own title is looked up first and then takes the place of [TAB] in the shared
    // heading.
    m_comboBox->SetLabelTextKey(0, KVO_System::Localize()->GetText("TXT_UI_DRESSING_TAB_TITLE", {{"[TAB]", name}}));
}

Task KVO_Dressing::CoOpenList() {
    RefleshItems();
    return m_comboBox->CoOpen(static_cast<int>(TabItems().size()), KVO_UIComboBoxWindow::AutoSelectType::CheckMark);
}

// The new tab is set before the first wait, and the list is refilled between the two fades, while
// it is invisible. Input stays blocked throughout.
Task KVO_Dressing::CoChangeTab(TABTYPE a_tab) {
    m_currentTab = a_tab;
    ShowTab();
    BlockInput(true);
    co_await CoFadeList(1, 0, kFadeOutSpeed);
    co_await CoOpenList();
    co_await CoFadeList(0, 1, kFadeInSpeed);
    BlockInput(false);
}

// Moves the alpha from one value to the other at a rate that does not depend on the frame rate.
// The first step is taken at once, and each step is followed by a wait of one frame.
Task KVO_Dressing::CoFadeList(float a_from, float a_to, float a_speed) {
    for (float rate = 0; rate < 1;) {
        rate += a_speed * Clock::Delta();
        // The last step usually overshoots 1; the limit makes it end exactly on the target.
        m_tabFadeObject->SetAlpha(std::lerp(a_from, a_to, std::min(rate, 1.0f)));
        co_await NextFrame();
    }
}

Task KVO_Dressing::OnToggleListButton() {
    BlockInput(true);
    // Flipped before the motion starts, so the alpha, the direction of the motion and the label
    // all follow the new state.
    m_isToggleListFlag = !m_isToggleListFlag;
    m_uiToggleListAlpha->SetAlpha(m_isToggleListFlag ? m_toggleListOnAlpha : m_toggleListOffAlpha);
    Task motion = m_isToggleListFlag ? m_comboBox->CoOpen() : m_comboBox->CoClose();
    co_await motion;
    m_uiToggleListLabel->SetText(
        ui::TextOf(m_isToggleListFlag ? "TXT_UI_DRESSING_LIST_SHOW" : "TXT_UI_DRESSING_LIST_HIDE"));
    BlockInput(false);
}

Task KVO_Dressing::OnChangePose() {
    m_chara->NextPose();
    return {};
}

// Puts the selected item on the figure. An item already worn is ignored, so pressing again costs
// no ticket.
Task KVO_Dressing::OnWaredButton() {
    Item* item = m_selectedInventory;
    if (!item || item == WornOutfit()[TabIndex()]) co_return;
    if (item->GetCount() > 0) {
        // Only owned items are remembered. A tried-on item leaves m_last alone, which is how
        // UndoTryOn knows what to put back.
        m_last[TabIndex()] = item;
    } else {
        // Checked again at the press, so the count cannot fall below 0. With 3 tickets, trying on
        // an item leaves 2.
        if (m_testTicket->GetCount() <= 0) co_return;
        m_testTicket->SetCount(m_testTicket->GetCount() - 1);
    }
    std::invoke(kKinds[TabIndex()].m_setWorn, *m_chara, item->name());
    RefleshItems();

    // Blocked until the load is over, so no other item or tab can be chosen while the figure is
    // changing.
    BlockInput(true);
    ui::PlayCue("SE_DRESSING_WEAR");
    m_wearParticle->Restart();
    co_await KVO_System::CharaManager()->CoLoad(true, true, true);
    // Comes after the load, so that the pose is played by the figure in its new outfit.
    m_chara->PlayPoseForce(m_wearPose);
    BlockInput(false);
}
