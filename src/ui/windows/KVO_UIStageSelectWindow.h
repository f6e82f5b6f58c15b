#pragma once

#include <string>
#include <vector>

#include "ui/windows/KVO_UIComboBoxWindow.h"

namespace engine {
class ParticleEmitter;
class Slider;
class Sprite;
}  // namespace engine

class KVO_List_UserDataInventory;
class KVO_UITabControl;
class KVO_UIToggleButton;

/// The window in which a stage is chosen, or a free battle set up. The start flow fills it, opens it and reads it.
class KVO_UIStageSelectWindow : public KVO_UIComboBoxWindow {
public:
    enum class TabType { Stage, FreeBattle };
    enum class GameType { TicTacToe, Pelmanism, Othello, Speed, IndianPoker };
    enum class FreeBattleItemType {
        Level,
        WinCount,
        LoseCount,
        FirstTurn,
        ChangeTurn,
        CardCount,
        CardPosition,
        CardExchange,
        BoostSlider,
        Fake
    };

    /// The options that one game's free battle offers.
    struct FreeBattleItem {
        static void Describe(Fields<FreeBattleItem>& a_fields);

        GameType m_gameType = GameType::TicTacToe;
        std::vector<FreeBattleItemType> m_enableItemTypeList;
        std::string m_releaseLevel8;  // the item that adds a step to the level, the card count and the boost
    };

    static void Describe(Fields<KVO_UIStageSelectWindow>& a_fields);

    using KVO_UIComboBoxWindow::CoOpen;
    Task CoOpen(int a_itemCount, AutoSelectType a_autoSelectType, TabType a_tabType);
    Task CoClose() override;

    /// Still tells, after the window has closed, on which tab the player decided.
    TabType GetTabType() const { return m_tabType; }
    bool IsHonkiSwitch() const { return m_honkiSwitch; }
    void SetClearNum(int a_num, int a_max);
    /// Takes the difficulty key of the listed stages. One that is no table game's changes only the title.
    void SetGameType(const std::string& a_gameType);
    void SetBackTitleWindowColor(Color a_color);
    Color GetBackTitleWindowColor() const;

    void OnCreate() override;

private:
    // The tabs and the serious-mode switch.
    void ChangeTabType(TabType a_tabType);
    Task OnTabStageButton();
    Task OnTabFreeBattleButton();
    Task CoMain();
    bool IsHonkiOffered() const;
    void SetHonkiSwitch(bool a_isOn);
    void ShowHonkiSwitch(bool a_isShown);
    Task OnOnButton();
    Task OnOffButton();

    // The free battle.
    static void DescribeFreeBattle(Fields<KVO_UIStageSelectWindow>& a_fields);
    void BindFreeBattle();
    void SetupFreeBattleTab();
    void RestoreFreeBattle();
    void RefleshFreeBattle();
    /// Stores and shows a slider's step, counted from `a_lowest`.
    void TakeOption(const Slider& a_slider, Label& a_label, int& a_option, int a_lowest);
    void OnChangeFreeBattleLevel();
    void OnChangeFreeBattleWinCount();
    void OnChangeFreeBattleLoseCount();
    void OnChangeFreeBattleCardCount() { _OnChangeFreeBattleCardCount(true); }
    void _OnChangeFreeBattleCardCount(bool a_cardPositionInit);
    void OnChangeFreeBattleCardExchange();
    void OnChangeFreeBattleBoost();
    void OnChangeFreeBattleFake();
    Task OnFreeBattleFirstTurn();
    Task OnFreeBattleChangeTurn();
    Task OnFreeBattleCardPositionLeft();
    Task OnFreeBattleCardPositionRight();
    void RefleshFreeBattleCardPosition();
    void CalcFreeBattleCost();
    void PlayFreeBattleSliderSE() const;

    Ref<Node> m_base;
    Ref<KVO_UIButton> m_uiTabStage;
    Ref<KVO_UIButton> m_uiTabFreeBattle;
    std::vector<Ref<Node>> m_stageObjectList;
    std::vector<Ref<Node>> m_freeBattleObjectList;
    std::vector<Ref<Node>> m_freeBattleLockObjectList;
    std::vector<FreeBattleItem> m_freeBattleItemList;
    std::vector<Ref<Node>> m_freeBattleItemObject;  // by FreeBattleItemType
    Ref<Grid> m_uiGridFreeBattleItem;
    Ref<Label> m_clearCountNumLabel;
    Ref<Label> m_honkiSwitchLabel;
    Ref<KVO_UIButton> m_uiOnButton;   // shown while the switch is on
    Ref<KVO_UIButton> m_uiOffButton;  // shown while it is off
    Ref<ParticleEmitter> m_psFire;

    Ref<Label> m_freeBattleStaminaLabel;
    Ref<Slider> m_freeBattleLevelSlider;
    Ref<Label> m_freeBattleLevelLabel;
    Ref<Slider> m_freeBattleWinCountSlider;
    Ref<Label> m_freeBattleWinCountLabel;
    Ref<Slider> m_freeBattleLoseCountSlider;
    Ref<Label> m_freeBattleLoseCountLabel;
    Ref<KVO_UITabControl> m_freeBattleFirstTurnTab;
    Ref<KVO_UIToggleButton> m_freeBattleFirstTurnYesButton;
    Ref<KVO_UIToggleButton> m_freeBattleFirstTurnNoButton;
    Ref<KVO_UITabControl> m_freeBattleChangeTurnTab;
    Ref<KVO_UIToggleButton> m_freeBattleChangeTurnYesButton;
    Ref<KVO_UIToggleButton> m_freeBattleChangeTurnNoButton;
    Ref<Slider> m_freeBattleCardCountSlider;
    Ref<Label> m_freeBattleCardCountLabel;
    Ref<KVO_UIButton> m_freeBattleCardPositionLeftButton;
    Ref<KVO_UIButton> m_freeBattleCardPositionRightButton;
    Ref<Label> m_freeBattleCardPositionLeftLabel;
    Ref<Slider> m_freeBattleCardExchangeSlider;
    Ref<Label> m_freeBattleCardExchangeLabel;
    Ref<Slider> m_freeBattleBoostSlider;
    Ref<Label> m_freeBattleBoostLabel;
    Ref<Slider> m_freeBattleFakeSlider;
    Ref<Label> m_freeBattleFakeLabel;
    Ref<Sprite> m_uiBackTitleWindow;

    TaskHandle m_coroutine;
    bool m_honkiSwitch = false;
    Ref<KVO_UIButton> m_currentButton;
    Ref<KVO_UIButton> m_lastButton;
    const KVO_List_UserDataInventory* m_inventoryHonkiSwitch = nullptr;
    TabType m_tabType = TabType::Stage;
    GameType m_gameType = GameType::TicTacToe;
    std::string m_gameTypeKey;
    bool m_isDisableFreeBattleSE = false;
    const FreeBattleItem* m_freeBattleItem = nullptr;
};
