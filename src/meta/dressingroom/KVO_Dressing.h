#pragma once

#include <array>
#include <vector>

#include "meta/MetaScene.h"
#include "meta/heroine/KVO_CharaPose.h"

namespace engine {
class Label;
}

class KVO_Chara;
class KVO_List_UserDataInventory;
class KVO_UIButton;
class KVO_UIComboBoxWindow;

/// The dressing room: the heroine wears what the player owns, and tries on the rest until the screen is left.
class KVO_Dressing : public MetaScene {
public:
    enum class TABTYPE { COSTUME, HAIRSTYLE, ACCESSORY, SILHOUETTE };

    static void Describe(Fields<KVO_Dressing>& a_fields);

    void OnStart() override;
    Task OnPreSetup() override;
    Task OnPostSetup() override;
    void OnUpdate() override;
    Task CoEnd() override;
    void OnQuit() override;

private:
    static constexpr int kTabCount = 4;
    using Item = KVO_List_UserDataInventory;
    /// One item of each kind, in the order of TABTYPE; null where a worn key names none.
    using Outfit = std::array<Item*, kTabCount>;

    int TabIndex() const { return static_cast<int>(m_currentTab); }
    const std::vector<Item*>& TabItems() const { return m_inventoryListList[TabIndex()]; }
    Outfit WornOutfit() const;
    /// Writes the worn keys back; false when nothing was being tried on.
    bool UndoTryOn();

    void RefleshItems();
    void ShowTab();
    Task CoOpenList();
    Task OnTabCostume() { return CoChangeTab(TABTYPE::COSTUME); }
    Task OnTabHairStyle() { return CoChangeTab(TABTYPE::HAIRSTYLE); }
    Task OnTabAccessory() { return CoChangeTab(TABTYPE::ACCESSORY); }
    Task OnTabSilhouette() { return CoChangeTab(TABTYPE::SILHOUETTE); }
    Task CoChangeTab(TABTYPE a_tab);
    Task CoFadeList(float a_from, float a_to, float a_speed);
    Task OnToggleListButton();
    Task OnChangePose();
    Task OnWaredButton();

    Ref<KVO_UIComboBoxWindow> m_comboBox;
    Ref<KVO_UIButton> m_uiWaredButton;
    Ref<KVO_UIButton> m_uiToggleListButton;
    Ref<Node> m_uiToggleListAlpha;
    Ref<Label> m_uiToggleListLabel;
    float m_toggleListOnAlpha = 1;
    float m_toggleListOffAlpha = 0.66f;
    Ref<ParticleEmitter> m_particle;
    Ref<ParticleEmitter> m_wearParticle;  // hides the moment of a change
    std::array<Ref<KVO_UIButton>, kTabCount> m_tabList;
    Ref<KVO_UIButton> m_uiBackButton;  // changes her pose
    Ref<Node> m_tabFadeObject;
    Asset<KVO_CharaPose> m_charaPose;
    int m_wearPose = 0;  // the row of the pose table in which she shows a new item

    std::vector<std::vector<Item*>> m_inventoryListList;
    Item* m_selectedInventory = nullptr;
    Item* m_testTicket = nullptr;
    Outfit m_last{};   // to be worn when the screen closes
    Outfit m_first{};  // worn on entry
    int m_firstTicketCount = 0;
    Ref<KVO_Chara> m_chara;
    bool m_isToggleListFlag = true;
    TABTYPE m_currentTab = TABTYPE::COSTUME;
};
