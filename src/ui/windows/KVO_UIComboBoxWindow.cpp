/*
 * Builds a fixed pool of item buttons in OnStart and reuses it for each opening, showing as many
 * as are asked for. CoOpen centres a starting item; from then on OnUpdate reads the centred node
 * back into m_selectedIndex and m_selectedId, so scrolling and tapping select in the same way.
 * SetItemSetting needs the pool to exist, and it must run before CoOpen when the opening item is
 * chosen by check mark or stage, since those are read from the items.
 */
#include "ui/windows/KVO_UIComboBoxWindow.h"

#include "engine/animation/Tween.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/CenterOnChild.h"
#include "engine/widgets/CenterOnClick.h"
#include "engine/widgets/Grid.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_List_StageParam.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

// Strong enough for the list to jump to an item rather than glide; SetItemButton applies it for a
// single call.
constexpr float kInstantSpring = 100000;

}  // namespace

void KVO_UIComboBoxWindow::Describe(Fields<KVO_UIComboBoxWindow>& a_fields) {
    a_fields.Inherit<KVO_UIWindow>();
    a_fields.Add("m_spawnItemPrefab", &KVO_UIComboBoxWindow::m_spawnItemPrefab).Required();
    a_fields.Add("m_grid", &KVO_UIComboBoxWindow::m_grid).Required();
    a_fields.Add("m_uiCenterOnChild", &KVO_UIComboBoxWindow::m_uiCenterOnChild).Required();
    a_fields.Add("m_isEnableSelectedColor", &KVO_UIComboBoxWindow::m_isEnableSelectedColor);
    a_fields.Add("m_selectedColor", &KVO_UIComboBoxWindow::m_selectedColor);
    a_fields.Add("m_noneSelectedColor", &KVO_UIComboBoxWindow::m_noneSelectedColor);
    a_fields.Add("m_noneSelectedColorList", &KVO_UIComboBoxWindow::m_noneSelectedColorList);
    a_fields.Add("m_maxItemCount", &KVO_UIComboBoxWindow::m_maxItemCount);
}

void KVO_UIComboBoxWindow::OnStart() {
    KVO_UIWindow::OnStart();
    for (int index = 0; index < m_maxItemCount; ++index) AddItem(index);
    m_grid->Arrange();
}

void KVO_UIComboBoxWindow::AddItem(int a_index) {
    Node* node = Instantiate(m_spawnItemPrefab, m_grid->GetNode());
    node->SetName(fmt::format("Item{}", a_index));
    node->SetLocalScale(Vec3(1));
    // Lets a tap on an item centre it, and so select it, even when the template lacks the
    // component.
    if (!node->Get<CenterOnClick>()) node->Add<CenterOnClick>();

    ItemButtnParam& item = m_itemButtonList.emplace_back();
    item.m_uiButton = node->GetBelow<KVO_UIButton>();
    item.m_id = a_index;
    // The colours repeat down the list: with two of them, item 3 takes colour 3 % 2 = 1.
    item.m_baseColor = m_noneSelectedColorList.empty()
                           ? m_noneSelectedColor
                           : m_noneSelectedColorList[a_index % m_noneSelectedColorList.size()];
    // Inactive nodes are searched too, because ShowItem switches a blink's node on only while its
    // item is selected.
    for (Tween* tween : node->GetAllBelow<Tween>(Search::IncludeInactive))
        item.m_selectedBlinkTween.emplace_back(tween);
}

Task KVO_UIComboBoxWindow::CoOpen(int a_itemCount, AutoSelectType a_type) {
    // Asking for 6 items when 4 were built shows 4.
    const int count = std::min(a_itemCount, static_cast<int>(m_itemButtonList.size()));
    // Must come before the reset below, or AutoSelectType::Selected would find index 0 each time.
    const int target = FindOpeningItem(count, a_type, m_selectedIndex);
    m_selectedIndex = 0;
    m_selectedId = 0;
    for (int index = 0; index < std::ssize(m_itemButtonList); ++index) {
        GetItemButtonIndex(index)->SetActive(index < count);
    }
    m_grid->Arrange();

    // The opening begins here and only here, so an answer given in its first frames stands.
    if (IsOpen()) {
        // A window that is already switched on needs its opening started by hand; otherwise
        // switching its node on starts it.
        StartTask(CoOpen());
    } else {
        GetNode()->SetActive(true);
    }
    // With no items shown nothing is centred here, and the selected index stays at 0.
    if (count > 0) SetItemButton(target);
    // Two frames pass before the first test, so that an opening not yet under way is not mistaken
    // for one that has ended.
    co_await NextFrame();
    co_await NextFrame();
    co_await WaitUntil([&] { return !IsOpening(); });
}

// The first match wins. Item 0 is the fallback for None, for a missing stage, and for a previous
// index that is no longer shown, such as 5 in a list of 3.
int KVO_UIComboBoxWindow::FindOpeningItem(int a_itemCount, AutoSelectType a_type, int a_previousIndex) const {
    const KVO_List_StageParam* stage = KVO_System::LocalData()->CurrentStageParam();
    for (int index = 0; index < a_itemCount; ++index) {
        const ItemButtnParam& item = m_itemButtonList[index];
        if (a_type == AutoSelectType::CheckMark && item.m_uiButton->IsCheck()) return index;
        if (a_type == AutoSelectType::StageSelect && stage && item.m_stageNum == stage->m_stagenum) return index;
        if (a_type == AutoSelectType::Selected && index == a_previousIndex) return index;
    }
    return 0;
}

void KVO_UIComboBoxWindow::OnUpdate() {
    // Once the window is fixed the selection is frozen, so a list still scrolling cannot change
    // the answer.
    if (m_isFixed) return;
    // Repeated on each update, so a subclass that wants the button off must disable it after
    // calling this.
    if (KVO_UIButton* decide = EnterButton()) decide->SetButtonEnabled(true);
    const Node* centred = m_uiCenterOnChild->Centered();
    for (int index = 0; index < std::ssize(m_itemButtonList); ++index) {
        const ItemButtnParam& item = m_itemButtonList[index];
        // Compares the button's own node, the same one SetItemButton centres on. If none matches,
        // the last index and id stay while each item is drawn as unselected.
        const bool isSelected = item.m_uiButton->GetNode() == centred;
        if (isSelected) {
            m_selectedId = item.m_id;
            m_selectedIndex = index;
        }
        ShowItem(item, isSelected);
    }
}

void KVO_UIComboBoxWindow::ShowItem(const ItemButtnParam& a_item, bool a_isSelected) const {
    // With the selected colour turned off, the selected item keeps the colour its first sprite
    // already has.
    if ((!a_isSelected || m_isEnableSelectedColor) && a_item.m_uiButton->GetSpriteListCount() > 0) {
        a_item.m_uiButton->GetSpriteIndex(0)->SetColor(a_isSelected ? m_selectedColor : a_item.m_baseColor);
    }
    for (const Ref<Tween>& tween : a_item.m_selectedBlinkTween) {
        tween->GetNode()->SetActive(a_isSelected);
        if (!a_isSelected) {
            // A running blink is left alone, since restarting it on each update would hold it at
            // its first frame.
            tween->Stop();
        } else if (!tween->IsPlaying()) {
            tween->Restart();
        }
    }
}

KVO_UIButton* KVO_UIComboBoxWindow::GetItemButtonIndex(int a_index) const {
    return m_itemButtonList.at(a_index).m_uiButton;
}

void KVO_UIComboBoxWindow::SetItemButton(int a_index) {
    // The former strength is put back afterwards, so that later centring moves at its usual pace.
    const float strength = m_uiCenterOnChild->SpringStrength();
    m_uiCenterOnChild->SetSpringStrength(kInstantSpring);
    m_uiCenterOnChild->CenterOn(GetItemButtonIndex(a_index)->GetNode());
    m_uiCenterOnChild->SetSpringStrength(strength);
}

// Only the labels and sprites that have an entry are touched; the rest keep what an earlier call
// gave them. With sprite values {1, 0}, sprite 0 shows, sprite 1 hides and sprite 2 is unchanged.
// An index outside the pool throws in GetItemButtonIndex, before anything is written.
void KVO_UIComboBoxWindow::SetItemSetting(int a_index, const std::vector<std::string>& a_texts, int a_stageNum,
                                          bool a_isLock, int a_checkIndex, const std::vector<int>& a_spriteEnable) {
    KVO_UIButton& button = *GetItemButtonIndex(a_index);
    for (int index = 0; index < std::ssize(a_texts); ++index) button.GetTextLabelIndex(index)->SetText(a_texts[index]);
    button.SetLock(a_isLock);
    button.SetCheck(a_checkIndex);
    m_itemButtonList[a_index].m_stageNum = a_stageNum;
    for (int index = 0; index < std::ssize(a_spriteEnable); ++index) {
        button.GetSpriteIndex(index)->GetNode()->SetActive(a_spriteEnable[index] != 0);
    }
}
