#pragma once

#include <array>
#include <vector>

#include "meta/MetaScene.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

class KVO_List_UserDataInventory;
class KVO_UIBadge;
class KVO_UIButton;
class KVO_UIComboBoxWindow;
class KVO_UIText;

/// The shop: the released items in a list with category tabs, and a button that buys the selected one.
class KVO_Shop : public MetaScene {
public:
    enum class CategoryType { All, Other, Memory, Shilhouette, Costume, HairStyle, Grass };

    static void Describe(Fields<KVO_Shop>& a_fields);

    Task OnPreSetup() override;
    void OnUpdate() override;
    Task CoEnd() override;

private:
    static constexpr int kCategoryCount = 7;
    using CategoryButtons = std::array<KVO_UIButton*, kCategoryCount>;

    /// Both in the order of CategoryType.
    CategoryButtons HighlightedButtons() const;
    CategoryButtons SelectableButtons() const;
    KVO_List_UserDataInventory& SelectedItem() const;

    /// Fills the rows, and returns how many there are.
    int RefleshItems();
    void _Update();
    Task OnBuy();
    Task CoCelebrate(KVO_UIButton* a_row, const KVO_List_UserDataInventory* a_item);
    Task OnCategoryButton(int a_param);
    void FilterRows(CategoryType a_category);
    void SetListAlpha(float a_alpha);

    Ref<KVO_UIComboBoxWindow> m_comboBox;  // a row's id is the index of its item in the inventory table
    Ref<ScrollView> m_scrollView;
    Ref<Label> m_itemName;
    Ref<Sprite> m_itemSprite;
    Ref<KVO_UIText> m_text;
    Ref<KVO_UIButton> m_buyButton;
    Ref<Node> m_itemPanel;
    Ref<KVO_UIButton> m_uiButtonAllEnable;
    Ref<KVO_UIButton> m_uiButtonAllDisable;
    Ref<KVO_UIButton> m_uiButtonOtherEnable;
    Ref<KVO_UIButton> m_uiButtonOtherDisable;
    Ref<KVO_UIButton> m_uiButtonMemoryEnable;
    Ref<KVO_UIButton> m_uiButtonMemoryDisable;
    Ref<KVO_UIButton> m_uiButtonShilhouetteEnable;
    Ref<KVO_UIButton> m_uiButtonShilhouetteDisable;
    Ref<KVO_UIButton> m_uiButtonCostumeEnable;
    Ref<KVO_UIButton> m_uiButtonCostumeDisable;
    Ref<KVO_UIButton> m_uiButtonHairStyleEnable;
    Ref<KVO_UIButton> m_uiButtonHairStyleDisable;
    Ref<KVO_UIButton> m_uiButtonGrassEnable;
    Ref<KVO_UIButton> m_uiButtonGrassDisable;
    std::vector<Ref<KVO_UIBadge>> m_uiBadgeList;

    bool m_isSave = false;
    bool m_isEnableCategoryButton = false;  // true while a change of category runs
};
