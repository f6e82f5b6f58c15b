#pragma once

#include "battle/tables/BattleDefines.h"
#include "battle/ui/UIPopup.h"

class KVO_List_UserDataInt;

namespace LQM::UI {

class UIArtsInfoWindow;
class UIArtsSelectItem;

/// Lists the arts that fit one of a character's slots, and equips the one that is picked.
class UIArtsChangePopup : public UIPopup {
public:
    static void Describe(Fields<UIArtsChangePopup>& a_fields);

    void SetParam(int a_charaId, int a_equipType, bool a_isWeapon);
    void SetSelected(UIArtsSelectItem* a_item);
    /// Equips the selected arts, without saving.
    void OnChangeButton();

    /// Makes the list, once.
    void Setup();
    void Reflesh();
    void RefleshButton();

    void OnStart() override;

protected:
    void BeginOpen() override;

private:
    KVO_List_UserDataInt* SlotEntry() const;
    int EquippedArtsId() const;
    void SetEquipped(UIArtsSelectItem* a_item);

    Template m_uiArtsButtonPrefab;
    Ref<Node> m_grid;
    Ref<Button> m_changeButton;
    Ref<UIArtsInfoWindow> m_uiArtsInfoWindow;
    /// A node that the animator scales, whose one child is the window's picture.
    Ref<Node> m_popupBase;
    /// By slot: the point of the window, 0..1, from which it grows.
    std::vector<Vec2> m_pivotArray;

    std::vector<Ref<UIArtsSelectItem>> m_uiButtonList;
    bool m_isSetup = false;
    int m_charaId = -1;
    LMQ_List_EquipTypeDefine m_equipType{};
    bool m_isWeapon = false;
    Ref<UIArtsSelectItem> m_selectedItem;
    Ref<UIArtsSelectItem> m_equipmentItem;
};

}  // namespace LQM::UI
