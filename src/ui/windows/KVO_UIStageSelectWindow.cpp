/*
 * Lets the player pick a stage or set up a free battle on two tabs, and turn on an extra switch
 * for the selected stage row. CoOpen prepares the controls while the window is transparent, starts
 * the CoMain loop and then runs the inherited opening. CoMain polls the selection frame by frame
 * and resets the switch when the row changes or does not qualify. The tab and the switch state
 * live in members, so both can still be read after CoClose has stopped the loop.
 */
#include "ui/windows/KVO_UIStageSelectWindow.h"

#include "engine/animation/Animator.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

constexpr int kStaminaLabel = 1;
constexpr int kHonkiMarkLabel = 2;
constexpr int kClearedCheck = 1;
constexpr int kFrontTabOrder = 2000;
constexpr int kBackTabOrder = 1990;

/// In the order of GameType.
constexpr std::string_view kDifficultyKeys[] = {
    "TXT_TTT_DIFFICULTY",  // not a key
    "TXT_PL_DIFFICULTY",   // not a key
    "TXT_OT_DIFFICULTY",   // not a key
    "TXT_SP_DIFFICULTY",   // not a key
    "TXT_IP_DIFFICULTY",   // not a key
};

void ShowHonkiMark(const KVO_UIButton& a_row, bool a_isShown) {
    a_row.GetTextLabelIndex(kHonkiMarkLabel)->GetNode()->SetActive(a_isShown);
}

}  // namespace

void KVO_UIStageSelectWindow::Describe(Fields<KVO_UIStageSelectWindow>& a_fields) {
    using Self = KVO_UIStageSelectWindow;
    a_fields.Inherit<KVO_UIComboBoxWindow>();
    a_fields.Add("m_base", &Self::m_base).Required();
    a_fields.Add("m_uiTabStage", &Self::m_uiTabStage).Required();
    a_fields.Add("m_uiTabFreeBattle", &Self::m_uiTabFreeBattle).Required();
    a_fields.Add("m_stageObjectList", &Self::m_stageObjectList);
    a_fields.Add("m_freeBattleObjectList", &Self::m_freeBattleObjectList);
    a_fields.Add("m_freeBattleLockObjectList", &Self::m_freeBattleLockObjectList);
    a_fields.Add("m_clearCountNumLabel", &Self::m_clearCountNumLabel).Required();
    a_fields.Add("m_honkiSwitchLabel", &Self::m_honkiSwitchLabel).Required();
    a_fields.Add("m_uiOnButton", &Self::m_uiOnButton).Required();
    a_fields.Add("m_uiOffButton", &Self::m_uiOffButton).Required();
    a_fields.Add("m_psFire", &Self::m_psFire).Required();
    a_fields.Add("m_uiBackTitleWindow", &Self::m_uiBackTitleWindow).Required();
    DescribeFreeBattle(a_fields);
}

void KVO_UIStageSelectWindow::OnCreate() {
    m_uiTabStage->SetClickCallback([this] { return OnTabStageButton(); });
    m_uiTabFreeBattle->SetClickCallback([this] { return OnTabFreeBattleButton(); });
    m_uiOnButton->SetClickCallback([this] { return OnOnButton(); });
    m_uiOffButton->SetClickCallback([this] { return OnOffButton(); });
    BindFreeBattle();
}

void KVO_UIStageSelectWindow::SetClearNum(int a_num, int a_max) {
    m_clearCountNumLabel->SetText(fmt::format("{}/{}", a_num, a_max));
}

// The position of the key in kDifficultyKeys is the enum value: "TXT_OT_DIFFICULTY" is at index 2
// and gives Othello. An unlisted key leaves m_gameType at its former value.
void KVO_UIStageSelectWindow::SetGameType(const std::string& a_gameType) {
    const auto known = std::ranges::find(kDifficultyKeys, a_gameType);
    if (known != std::end(kDifficultyKeys)) m_gameType = static_cast<GameType>(known - kDifficultyKeys);
    m_gameTypeKey = a_gameType;
}

void KVO_UIStageSelectWindow::SetBackTitleWindowColor(Color a_color) {
    m_uiBackTitleWindow->SetColor(a_color);
}

Color KVO_UIStageSelectWindow::GetBackTitleWindowColor() const {
    return m_uiBackTitleWindow->GetColor();
}

Task KVO_UIStageSelectWindow::CoOpen(int a_itemCount, AutoSelectType a_autoSelectType, TabType a_tabType) {
    // Unseen, and with its opening held, until its controls have started and show the present settings.
    m_animator->SetSpeed(0);
    m_base->SetAlpha(0);
    // Sliders moved by code run the same handlers as sliders moved by the player, so the cue is
    // muted until the opening is done.
    m_isDisableFreeBattleSE = true;
    ChangeTabType(a_tabType);
    RestoreFreeBattle();  // already now, because a slider reports its value when it first starts
    m_inventoryHonkiSwitch = KVO_System::UserData()->GetInventory("PRM_INV_TOOL_1");
    // SetHonkiSwitch dereferences m_currentButton, so a row has to be recorded before the switch
    // is reset.
    m_lastButton = m_currentButton = GetItemButtonSelected();
    SetHonkiSwitch(false);
    m_psFire->GetNode()->SetActive(false);
    GetNode()->SetActive(true);
    // A loop left over from an earlier opening would go on rewriting m_currentButton and the
    // switch beside the new one.
    m_coroutine.Stop();
    m_coroutine = StartTask(CoMain());
    co_await NextFrame();

    // RefleshFreeBattle copies the sliders back into the settings, so after the frame in which
    // they could start they are set from the settings once more.
    RestoreFreeBattle();
    co_await NextFrame();

    RefleshFreeBattle();
    m_animator->SetSpeed(1);
    // CoClose ignores a window whose alpha is 0, so this has to precede the real opening.
    m_base->SetAlpha(1);
    co_await CoOpen(a_itemCount, a_autoSelectType);
    m_isDisableFreeBattleSE = false;
}

Task KVO_UIStageSelectWindow::CoClose() {
    // An answer to the unseen window is void: it is about to open in earnest.
    if (m_base->Alpha() == 0) return {};
    m_psFire->GetNode()->SetActive(false);
    // Without the loop nothing resets m_honkiSwitch any more, so it keeps the player's choice for
    // the caller.
    m_coroutine.Stop();
    return KVO_UIComboBoxWindow::CoClose();
}

// Shows one of three states: the stages, the free battle, or its locked form while the flag is 0.
// The title key is built from the game's key, so "TXT_PL_DIFFICULTY" becomes
// "TXT_PL_DIFFICULTY_STAGE" or "TXT_PL_DIFFICULTY_FREE_BATTLE".
void KVO_UIStageSelectWindow::ChangeTabType(TabType a_tabType) {
    m_tabType = a_tabType;
    const bool isStage = a_tabType == TabType::Stage;
    const bool isFreeBattle = !isStage && KVO_System::UserData()->GetIntValue("PRM_FLAG_IS_FREE_BATTLE") != 0;
    ui::SetAllActive(m_stageObjectList, isStage);
    ui::SetAllActive(m_freeBattleObjectList, isFreeBattle);
    ui::SetAllActive(m_freeBattleLockObjectList, !isStage && !isFreeBattle);
    // SetupFreeBattleTab only switches rows on, so those of the previous game have to go off
    // first.
    ui::SetAllActive(m_freeBattleItemObject, false);
    // The locked tab has nothing to start, so it gets no enter button.
    EnterButton()->SetActive(isStage || isFreeBattle);
    // A game without stages has no key.
    SetLabelTextKey(
        0, m_gameTypeKey.empty() ? "TXT_UI_STAGE_SELECT" : m_gameTypeKey + (isStage ? "_STAGE" : "_FREE_BATTLE"));
    m_uiTabStage->GetSpriteIndex(0)->SetOrder(isStage ? kFrontTabOrder : kBackTabOrder);
    m_uiTabFreeBattle->GetSpriteIndex(0)->SetOrder(isStage ? kBackTabOrder : kFrontTabOrder);
    if (isFreeBattle) SetupFreeBattleTab();
}

Task KVO_UIStageSelectWindow::OnTabStageButton() {
    // The start flow reads the tab once the window has closed, so an answer freezes it.
    if (IsFixed() || m_tabType == TabType::Stage) co_return;
    ChangeTabType(TabType::Stage);
    SetItemButton(m_selectedIndex);
}

Task KVO_UIStageSelectWindow::OnTabFreeBattleButton() {
    if (IsFixed()) co_return;
    // The mute lasts one frame beyond the change, to cover sliders that report their value when
    // they first start.
    m_isDisableFreeBattleSE = true;
    SetHonkiSwitch(false);
    ShowHonkiSwitch(false);
    m_psFire->GetNode()->SetActive(false);
    ChangeTabType(TabType::FreeBattle);
    co_await NextFrame();
    m_isDisableFreeBattleSE = false;
}

Task KVO_UIStageSelectWindow::CoMain() {
    SetItemButton(m_selectedIndex);
    for (;;) {
        // IsHonkiOffered looks at m_currentButton, so the selection is updated before it is asked.
        m_lastButton = std::exchange(m_currentButton, GetItemButtonSelected());
        const bool isOffered = IsHonkiOffered();
        if (m_lastButton != m_currentButton || !isOffered) {
            // SetHonkiSwitch only reaches the mark of the current row; the row just left has to be
            // cleared separately.
            ShowHonkiMark(*m_lastButton, false);
            SetHonkiSwitch(false);
        }
        ShowHonkiSwitch(isOffered);
        co_await NextFrame();
    }
}

// The inventory entry may be null and is tested first. The row must also be checked as cleared and
// have text in its stamina label.
bool KVO_UIStageSelectWindow::IsHonkiOffered() const {
    return m_inventoryHonkiSwitch && m_inventoryHonkiSwitch->IsGet() &&
           m_currentButton->checkIndex() == kClearedCheck &&
           !m_currentButton->GetTextLabelIndex(kStaminaLabel)->Text().empty();
}

// Turning off stops the emitter but leaves its node active. The two buttons are not updated here,
// so a call to ShowHonkiSwitch has to follow.
void KVO_UIStageSelectWindow::SetHonkiSwitch(bool a_isOn) {
    m_honkiSwitch = a_isOn;
    ShowHonkiMark(*m_currentButton, a_isOn);
    if (!a_isOn) return m_psFire->Stop();
    m_psFire->GetNode()->SetActive(true);
    m_psFire->Play();
}

void KVO_UIStageSelectWindow::ShowHonkiSwitch(bool a_isShown) {
    m_honkiSwitchLabel->GetNode()->SetActive(a_isShown);
    m_uiOnButton->SetActive(a_isShown && m_honkiSwitch);
    m_uiOffButton->SetActive(a_isShown && !m_honkiSwitch);
}

// This button is visible while the switch is on, so pressing it turns the switch off; OnOffButton
// is the reverse.
Task KVO_UIStageSelectWindow::OnOnButton() {
    SetHonkiSwitch(false);
    ShowHonkiSwitch(true);
    return {};
}

Task KVO_UIStageSelectWindow::OnOffButton() {
    SetHonkiSwitch(true);
    ShowHonkiSwitch(true);
    return {};
}
