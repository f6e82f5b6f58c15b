#pragma once

#include <string>
#include <vector>
#include "ui/windows/KVO_UIWindow.h"

namespace engine {
class CenterOnChild;
class Grid;
class Tween;
}  // namespace engine

/// A selection list: a scrolling column of item buttons, whose centred item is the selection.
/// Button 0 decides and button 1 closes.
class KVO_UIComboBoxWindow : public KVO_UIWindow {
public:
    /// Which item the list centres on when it opens.
    enum class AutoSelectType { None, CheckMark, StageSelect, Selected };

    struct ItemButtnParam {
        Ref<KVO_UIButton> m_uiButton;
        int m_id = 0;
        int m_stageNum = 0;
        Color m_baseColor;
        std::vector<Ref<Tween>> m_selectedBlinkTween;
    };

    static void Describe(Fields<KVO_UIComboBoxWindow>& a_fields);

    using KVO_UIWindow::CoOpen;
    /// Shows the first items and ends when the list has opened.
    Task CoOpen(int a_itemCount, AutoSelectType a_type);
    /// The items are built when the list starts, so there is nothing to wait for.
    Task CoSetup(int /*a_count*/) { return {}; }

    bool IsDecide() const { return m_return == 0; }
    int GetSelectedIndex() const { return m_selectedIndex; }
    int GetSelectedId() const { return m_selectedId; }
    int MaxItemCount() const { return m_maxItemCount; }
    KVO_UIButton* GetItemButtonIndex(int a_index) const;
    KVO_UIButton* GetItemButtonSelected() const { return GetItemButtonIndex(m_selectedIndex); }
    Label* TitleLabel() const { return GetLabel(0); }
    KVO_UIButton* EnterButton() const { return GetButton(0); }
    KVO_UIButton* CloseButton() const { return GetButton(1); }

    /// Centres the list on the item at once.
    void SetItemButton(int a_index);
    void SetItemId(int a_index, int a_id) { m_itemButtonList.at(a_index).m_id = a_id; }
    /// The texts go into the item's extra labels; its sprite j shows when value j is not 0.
    void SetItemSetting(int a_index, const std::vector<std::string>& a_texts, int a_stageNum, bool a_isLock,
                        int a_checkIndex, const std::vector<int>& a_spriteEnable = {});

    void OnStart() override;
    void OnUpdate() override;

protected:
    Ref<Grid> m_grid;
    Ref<CenterOnChild> m_uiCenterOnChild;
    std::vector<ItemButtnParam> m_itemButtonList;
    int m_selectedId = 0;
    int m_selectedIndex = 0;

private:
    void AddItem(int a_index);
    int FindOpeningItem(int a_itemCount, AutoSelectType a_type, int a_previousIndex) const;
    void ShowItem(const ItemButtnParam& a_item, bool a_isSelected) const;

    Template m_spawnItemPrefab;
    bool m_isEnableSelectedColor = true;
    Color m_selectedColor;
    Color m_noneSelectedColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<Color> m_noneSelectedColorList;
    int m_maxItemCount = 4;
};
