// The free-battle tab. Its controls only mirror the settings in the local data, and write every change back at once.

#include <numeric>

#include "engine/text/Label.h"
#include "engine/widgets/Grid.h"
#include "engine/widgets/Slider.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/root/KVO_System.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/controls/KVO_UITabControl.h"
#include "ui/controls/KVO_UIToggleButton.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"

namespace {

using Self = KVO_UIStageSelectWindow;
using Layout = KVO_List_FreeBattlePelmanismParam;

// These are the counts without the release item, which adds one step to each. Seven steps give
// levels 1 to 7, and the eighth adds level 8.
constexpr int kLevelSteps = 7;
constexpr int kCardCountSteps = 6;
constexpr int kBoostSteps = 3;
constexpr int kYesIndex = 0;
/// In the order of GameType.
constexpr std::string_view kGameNames[] = {"TicTacToe", "Pelmanism", "Othello", "Speed", "IndianPoker"};

// Returns a reference into the local data, so an assignment through it changes the stored settings
// without a separate save step here.
KVO_LocalDataManager::FreeBattleParam& Settings() {
    return KVO_System::LocalData()->FreeBattle();
}

// Collects the layouts of the chosen card count in table order. m_cardPositionIndex counts within
// this filtered list, not within the table. The pointers refer to the table's own rows, and the
// list is empty if no row has the group.
std::vector<const Layout*> LayoutsOfCardCount() {
    std::vector<const Layout*> layouts;
    for (const Layout& row : KVO_System::Parameter()->FreeBattlePelmanism()) {
        if (row.m_cardNumGroup == Settings().m_cardCountIndex) layouts.push_back(&row);
    }
    return layouts;
}

// Slider values run from 0 to 1, so the last step is Steps() - 1: step 2 of 7 is set as 2/6, but
// step 2 of 8 as 2/7. The step count must therefore be right beforehand, and be at least 2.
void SetStep(Slider& a_slider, int a_step) {
    a_slider.SetValue(static_cast<float>(a_step) / static_cast<float>(a_slider.Steps() - 1));
}

/// The knob keeps its step, not its place, so that the option stays what it was.
void SetStepCount(Slider& a_slider, int a_count) {
    // Read before the count changes, because the same value means another step afterwards. Step 3
    // of 7 lies at 0.5, which falls between two steps once there are 8; SetStep then moves it to
    // 3/7.
    const int step = a_slider.StepIndex();
    a_slider.SetSteps(a_count);
    SetStep(a_slider, step);
}

// Gives the multiplier for stamina, credit and experience. With a turn rate of 0.5, a win rate of
// 0.25 and three wins, the difficulty is 0.5 + 1 + 0.5 = 2 if the other rates are 0; a lose rate
// of 0.5 with one loss divides it by 1.5, giving about 1.33. Options count even if the game does
// not show them, unless their rate in the row is 0.
float CostFactor(const KVO_List_FreeBattleParam& a_row, const KVO_LocalDataManager::FreeBattleParam& a_settings) {
    // Changing turns takes precedence, so m_isFirstTurn has no effect on the cost while
    // m_isChangeTurn is set.
    const float turn = a_settings.m_isChangeTurn  ? a_row.m_changeRate
                       : a_settings.m_isFirstTurn ? a_row.m_firstRate
                                                  : a_row.m_secondRate;
    const float difficulty = turn + 1 + a_row.m_cardCountRate * a_settings.m_cardCountIndex +
                             a_row.m_exchangeRate * a_settings.m_cardExchange +
                             a_row.m_boostRate * a_settings.m_boostLevel + a_row.m_fakeRate * a_settings.m_fakeLevel +
                             a_row.m_winCountRate * (a_settings.m_winCount - 1);
    // The added 1 keeps the divisor at 1 when the lose rate is 0.
    return difficulty / (a_row.m_loseCountRate * a_settings.m_loseCount + 1);
}

}  // namespace

void KVO_UIStageSelectWindow::FreeBattleItem::Describe(Fields<FreeBattleItem>& a_fields) {
    a_fields.Add("m_gameType", &FreeBattleItem::m_gameType);
    a_fields.Add("m_enableItemTypeList", &FreeBattleItem::m_enableItemTypeList);
    a_fields.Add("m_releaseLevel8", &FreeBattleItem::m_releaseLevel8).Names("entry");
}

void KVO_UIStageSelectWindow::DescribeFreeBattle(Fields<Self>& a_fields) {
    a_fields.Add("m_freeBattleItemList", &Self::m_freeBattleItemList);
    a_fields.Add("m_freeBattleItemObject", &Self::m_freeBattleItemObject).Required();
    a_fields.Add("m_uiGridFreeBattleItem", &Self::m_uiGridFreeBattleItem).Required();
    a_fields.Add("m_freeBattleStaminaLabel", &Self::m_freeBattleStaminaLabel).Required();
    a_fields.Add("m_freeBattleLevelSlider", &Self::m_freeBattleLevelSlider).Required();
    a_fields.Add("m_freeBattleLevelLabel", &Self::m_freeBattleLevelLabel).Required();
    a_fields.Add("m_freeBattleWinCountSlider", &Self::m_freeBattleWinCountSlider).Required();
    a_fields.Add("m_freeBattleWinCountLabel", &Self::m_freeBattleWinCountLabel).Required();
    a_fields.Add("m_freeBattleLoseCountSlider", &Self::m_freeBattleLoseCountSlider).Required();
    a_fields.Add("m_freeBattleLoseCountLabel", &Self::m_freeBattleLoseCountLabel).Required();
    a_fields.Add("m_freeBattleFirstTurnTab", &Self::m_freeBattleFirstTurnTab).Required();
    a_fields.Add("m_freeBattleFirstTurnYesButton", &Self::m_freeBattleFirstTurnYesButton).Required();
    a_fields.Add("m_freeBattleFirstTurnNoButton", &Self::m_freeBattleFirstTurnNoButton).Required();
    a_fields.Add("m_freeBattleChangeTurnTab", &Self::m_freeBattleChangeTurnTab).Required();
    a_fields.Add("m_freeBattleChangeTurnYesButton", &Self::m_freeBattleChangeTurnYesButton).Required();
    a_fields.Add("m_freeBattleChangeTurnNoButton", &Self::m_freeBattleChangeTurnNoButton).Required();
    a_fields.Add("m_freeBattleCardCountSlider", &Self::m_freeBattleCardCountSlider).Required();
    a_fields.Add("m_freeBattleCardCountLabel", &Self::m_freeBattleCardCountLabel).Required();
    a_fields.Add("m_freeBattleCardPositionLeftButton", &Self::m_freeBattleCardPositionLeftButton).Required();
    a_fields.Add("m_freeBattleCardPositionRightButton", &Self::m_freeBattleCardPositionRightButton).Required();
    a_fields.Add("m_freeBattleCardPositionLeftLabel", &Self::m_freeBattleCardPositionLeftLabel).Required();
    a_fields.Add("m_freeBattleCardExchangeSlider", &Self::m_freeBattleCardExchangeSlider).Required();
    a_fields.Add("m_freeBattleCardExchangeLabel", &Self::m_freeBattleCardExchangeLabel).Required();
    a_fields.Add("m_freeBattleBoostSlider", &Self::m_freeBattleBoostSlider).Required();
    a_fields.Add("m_freeBattleBoostLabel", &Self::m_freeBattleBoostLabel).Required();
    a_fields.Add("m_freeBattleFakeSlider", &Self::m_freeBattleFakeSlider).Required();
    a_fields.Add("m_freeBattleFakeLabel", &Self::m_freeBattleFakeLabel).Required();
}

void KVO_UIStageSelectWindow::BindFreeBattle() {
    m_freeBattleLevelSlider->Changed().Add(this, &Self::OnChangeFreeBattleLevel);
    m_freeBattleWinCountSlider->Changed().Add(this, &Self::OnChangeFreeBattleWinCount);
    m_freeBattleLoseCountSlider->Changed().Add(this, &Self::OnChangeFreeBattleLoseCount);
    // This handler also resets the card position, which suits a change by the player;
    // RefleshFreeBattle calls the inner method instead to keep the stored position.
    m_freeBattleCardCountSlider->Changed().Add(this, &Self::OnChangeFreeBattleCardCount);
    m_freeBattleCardExchangeSlider->Changed().Add(this, &Self::OnChangeFreeBattleCardExchange);
    m_freeBattleBoostSlider->Changed().Add(this, &Self::OnChangeFreeBattleBoost);
    m_freeBattleFakeSlider->Changed().Add(this, &Self::OnChangeFreeBattleFake);

    // One handler serves both buttons and both toggle directions, because it takes the result from
    // the tab control and not from the button that was pressed.
    const auto firstTurn = [this] { return OnFreeBattleFirstTurn(); };
    m_freeBattleFirstTurnYesButton->SetToggleCallback(firstTurn, firstTurn);
    m_freeBattleFirstTurnNoButton->SetToggleCallback(firstTurn, firstTurn);
    const auto changeTurn = [this] { return OnFreeBattleChangeTurn(); };
    m_freeBattleChangeTurnYesButton->SetToggleCallback(changeTurn, changeTurn);
    m_freeBattleChangeTurnNoButton->SetToggleCallback(changeTurn, changeTurn);
    m_freeBattleCardPositionLeftButton->SetClickCallback([this] { return OnFreeBattleCardPositionLeft(); });
    m_freeBattleCardPositionRightButton->SetClickCallback([this] { return OnFreeBattleCardPositionRight(); });
}

// Fits the tab to m_gameType. A game without an entry in the list returns early, with its option
// rows still off from ChangeTabType and the step counts and cost untouched.
void KVO_UIStageSelectWindow::SetupFreeBattleTab() {
    const auto item = std::ranges::find(m_freeBattleItemList, m_gameType, &FreeBattleItem::m_gameType);
    if (item == m_freeBattleItemList.end()) return;
    // Points into m_freeBattleItemList, so that list must not be rebuilt while the pointer is in
    // use.
    m_freeBattleItem = &*item;
    for (const FreeBattleItemType type : m_freeBattleItem->m_enableItemTypeList) {
        // The enum value is the index, so CardCount switches on object 5. A list too short for the
        // type makes at() throw.
        m_freeBattleItemObject.at(static_cast<int>(type))->SetActive(true);
    }
    const KVO_List_UserDataInventory* key = KVO_System::UserData()->GetInventory(m_freeBattleItem->m_releaseLevel8);
    // An inventory entry that is null or not yet obtained counts as no extra step.
    const int extraSteps = key && key->IsGet() ? 1 : 0;
    SetStepCount(*m_freeBattleLevelSlider, kLevelSteps + extraSteps);
    SetStepCount(*m_freeBattleCardCountSlider, kCardCountSteps + extraSteps);
    SetStepCount(*m_freeBattleBoostSlider, kBoostSteps + extraSteps);
    // Comes after the rows have been switched on, so that the grid is arranged with this game's
    // set.
    m_uiGridFreeBattleItem->Arrange();
    // The cost row depends on the game as well as on the options, so a new game needs a new cost
    // even if no slider moved.
    CalcFreeBattleCost();
}

// The inverse of TakeOption: options that start at 1 lose 1 to become a step, the others are steps
// already. A stored win count of 3 sets step 2, which TakeOption reads back as 1 + 2 = 3. A
// changed lowest value has to be changed in both places.
void KVO_UIStageSelectWindow::RestoreFreeBattle() {
    const auto& settings = Settings();
    SetStep(*m_freeBattleLevelSlider, settings.m_level - 1);
    SetStep(*m_freeBattleWinCountSlider, settings.m_winCount - 1);
    SetStep(*m_freeBattleLoseCountSlider, settings.m_loseCount - 1);
    SetStep(*m_freeBattleCardCountSlider, settings.m_cardCountIndex);
    SetStep(*m_freeBattleCardExchangeSlider, settings.m_cardExchange);
    SetStep(*m_freeBattleBoostSlider, settings.m_boostLevel);
    SetStep(*m_freeBattleFakeSlider, settings.m_fakeLevel);
    m_freeBattleFirstTurnYesButton->SetToggle(settings.m_isFirstTurn);
    m_freeBattleFirstTurnNoButton->SetToggle(!settings.m_isFirstTurn);
    m_freeBattleChangeTurnYesButton->SetToggle(settings.m_isChangeTurn);
    m_freeBattleChangeTurnNoButton->SetToggle(!settings.m_isChangeTurn);
}

// Runs the slider handlers by hand to fill the labels and the cost. They write the slider steps
// into the settings, so RestoreFreeBattle must have run before, or the stored options would be
// overwritten.
void KVO_UIStageSelectWindow::RefleshFreeBattle() {
    OnChangeFreeBattleLevel();
    OnChangeFreeBattleWinCount();
    OnChangeFreeBattleLoseCount();
    // False keeps the stored card position; true would set it back to the first layout at every
    // opening.
    _OnChangeFreeBattleCardCount(false);
    OnChangeFreeBattleCardExchange();
    OnChangeFreeBattleBoost();
    OnChangeFreeBattleFake();
}

void KVO_UIStageSelectWindow::TakeOption(const Slider& a_slider, Label& a_label, int& a_option, int a_lowest) {
    PlayFreeBattleSliderSE();
    // a_option refers to a field of the settings, and CalcFreeBattleCost reads it there, so it is
    // stored before the cost is worked out.
    a_option = a_lowest + a_slider.StepIndex();
    a_label.SetText(std::to_string(a_option));
    CalcFreeBattleCost();
}

// The level does not appear in CostFactor; it acts by selecting the parameter row in
// CalcFreeBattleCost.
void KVO_UIStageSelectWindow::OnChangeFreeBattleLevel() {
    TakeOption(*m_freeBattleLevelSlider, *m_freeBattleLevelLabel, Settings().m_level, 1);
}

void KVO_UIStageSelectWindow::OnChangeFreeBattleWinCount() {
    TakeOption(*m_freeBattleWinCountSlider, *m_freeBattleWinCountLabel, Settings().m_winCount, 1);
}

void KVO_UIStageSelectWindow::OnChangeFreeBattleLoseCount() {
    TakeOption(*m_freeBattleLoseCountSlider, *m_freeBattleLoseCountLabel, Settings().m_loseCount, 1);
}

void KVO_UIStageSelectWindow::OnChangeFreeBattleCardExchange() {
    TakeOption(*m_freeBattleCardExchangeSlider, *m_freeBattleCardExchangeLabel, Settings().m_cardExchange, 0);
}

void KVO_UIStageSelectWindow::OnChangeFreeBattleBoost() {
    TakeOption(*m_freeBattleBoostSlider, *m_freeBattleBoostLabel, Settings().m_boostLevel, 0);
}

void KVO_UIStageSelectWindow::OnChangeFreeBattleFake() {
    TakeOption(*m_freeBattleFakeSlider, *m_freeBattleFakeLabel, Settings().m_fakeLevel, 0);
}

void KVO_UIStageSelectWindow::_OnChangeFreeBattleCardCount(bool a_cardPositionInit) {
    PlayFreeBattleSliderSE();
    // LayoutsOfCardCount filters by this setting, so it is stored before the layouts are fetched.
    Settings().m_cardCountIndex = m_freeBattleCardCountSlider->StepIndex();
    if (const std::vector<const Layout*> layouts = LayoutsOfCardCount(); !layouts.empty()) {
        const std::vector<int>& lines = layouts.front()->m_cardTable;
        // Shows the total of the first layout on behalf of the whole group: a table of 4, 4 and 4
        // gives 12. Without a layout the label keeps its former text.
        m_freeBattleCardCountLabel->SetText(std::to_string(std::reduce(lines.begin(), lines.end())));
    }
    // A position chosen within one group means nothing in another, whose list may also be shorter.
    if (a_cardPositionInit) Settings().m_cardPositionIndex = 0;
    RefleshFreeBattleCardPosition();
    CalcFreeBattleCost();
}

Task KVO_UIStageSelectWindow::OnFreeBattleFirstTurn() {
    m_freeBattleFirstTurnTab->Reflesh();
    // The index is taken after the tab control has been refreshed, and index 0 stands for yes.
    Settings().m_isFirstTurn = m_freeBattleFirstTurnTab->CurrentIndex() == kYesIndex;
    CalcFreeBattleCost();
    return {};
}

Task KVO_UIStageSelectWindow::OnFreeBattleChangeTurn() {
    m_freeBattleChangeTurnTab->Reflesh();
    // With yes chosen, CostFactor uses the change rate in place of the first or second rate.
    Settings().m_isChangeTurn = m_freeBattleChangeTurnTab->CurrentIndex() == kYesIndex;
    CalcFreeBattleCost();
    return {};
}

// May leave the index at -1, which RefleshFreeBattleCardPosition wraps to the last layout. The
// cost is not recalculated, since the position is no part of it.
Task KVO_UIStageSelectWindow::OnFreeBattleCardPositionLeft() {
    --Settings().m_cardPositionIndex;
    RefleshFreeBattleCardPosition();
    return {};
}

Task KVO_UIStageSelectWindow::OnFreeBattleCardPositionRight() {
    // May go one past the end; the refresh below turns that into 0.
    ++Settings().m_cardPositionIndex;
    RefleshFreeBattleCardPosition();
    return {};
}

void KVO_UIStageSelectWindow::RefleshFreeBattleCardPosition() {
    const std::vector<const Layout*> layouts = LayoutsOfCardCount();
    // An empty list has no index to wrap to, and the lookup below would read outside it.
    if (layouts.empty()) return;
    // A reference, so the wrapped index is stored too. With three layouts -1 becomes 2, and 3 or
    // more becomes 0.
    int& index = Settings().m_cardPositionIndex;
    if (index < 0) index = static_cast<int>(layouts.size()) - 1;
    if (index >= std::ssize(layouts)) index = 0;
    std::string text;
    for (const int cards : layouts[index]->m_cardTable) text += fmt::format("{},", cards);
    m_freeBattleCardPositionLeftLabel->SetText(text);
}

// Finds the row for the game and level, then stores the cost, the rewards and the row itself in
// the settings. The game is matched by name, so kGameNames must keep the order of GameType.
void KVO_UIStageSelectWindow::CalcFreeBattleCost() {
    auto& settings = Settings();
    const auto& rows = KVO_System::Parameter()->FreeBattle();
    const auto row = std::ranges::find_if(rows, [&](const KVO_List_FreeBattleParam& a_row) {
        return a_row.m_gametype == kGameNames[static_cast<int>(m_gameType)] && a_row.m_level == settings.m_level;
    });
    // With no matching row the previous cost, rewards and label stay as they are.
    if (row == rows.end()) return;
    const float factor = CostFactor(*row, settings);
    // The cast drops the fraction: a factor of 1.33 on a base of 10 costs 13.
    settings.m_stamina = static_cast<int>(factor * row->m_staminaBase);
    settings.m_credit = static_cast<int>(factor * row->m_credit_clearpoint);
    settings.m_exp = static_cast<int>(factor * row->m_exp_clearpoint);
    settings.m_param = &*row;
    m_freeBattleStaminaLabel->SetText(
        KVO_System::Localize()->GetText("TXT_UI_STAMINA_CONSUMPTION", {{"[NUM]", std::to_string(settings.m_stamina)}}));
}

void KVO_UIStageSelectWindow::PlayFreeBattleSliderSE() const {
    // The flag is set while the window opens and while the free-battle tab is being switched to,
    // when sliders can report changes the player did not make.
    if (!m_isDisableFreeBattleSE) ui::PlayCue("SE_EMO_SMALLSWEAT");
}
