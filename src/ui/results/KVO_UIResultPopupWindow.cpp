/*
 * Shows what a play has earned and moves it into the saved money, wave by wave. SetPoint fills the
 * rows and m_restPoint and must come before CoOpen, which fixes the final sum in m_moneyWhenPaid
 * and then runs the payout. Two amounts differ during it: m_restPoint is what no chip carries yet,
 * while Unpaid also includes chips that have not landed. The displayed total and OnQuit both rely
 * on Unpaid.
 */
#include "ui/results/KVO_UIResultPopupWindow.h"

#include "engine/core/Core.h"
#include "engine/text/Label.h"
#include "engine/widgets/Grid.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/results/KVO_UIResultPopupChocoChip.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

using namespace engine;

namespace {

// Each chip of the next wave carries 5 points more, so a large payout does not take ever more
// waves of equal size.
constexpr int kUnitGrowth = 5;
constexpr float kSpeedGrowth = 0.2f;
constexpr float kTopSpeed = 4;

}  // namespace

void KVO_UIResultPopupWindow::Describe(Fields<KVO_UIResultPopupWindow>& a_fields) {
    a_fields.Inherit<RewardPopupWindow>();
    a_fields.Add("m_pointBase", &KVO_UIResultPopupWindow::m_pointBase).Required();
    a_fields.Add("m_missionBase", &KVO_UIResultPopupWindow::m_missionBase).Required();
    a_fields.Add("m_missionNameLabel", &KVO_UIResultPopupWindow::m_missionNameLabel).Required();
    a_fields.Add("m_missionLabel", &KVO_UIResultPopupWindow::m_missionLabel).Required();
    a_fields.Add("m_locatorList", &KVO_UIResultPopupWindow::m_locatorList).Required();
    a_fields.Add("m_gridList", &KVO_UIResultPopupWindow::m_gridList).Required();
    a_fields.Add("m_chocoChipPrefab", &KVO_UIResultPopupWindow::m_chocoChipPrefab).Required();
    a_fields.Add("m_unitPoint", &KVO_UIResultPopupWindow::m_unitPoint);
}

void KVO_UIResultPopupWindow::OnStart() {
    RewardPopupWindow::OnStart();
    m_chocoChipList.clear();
    for (Node* mark : m_locatorList) {
        // One chip for each mark, in the same order; Stop leaves it transparent until a wave loads
        // it.
        auto* chip = Instantiate<KVO_UIResultPopupChocoChip>(m_chocoChipPrefab, GetNode());
        chip->SetTargetLocator(mark);
        chip->Stop();
        m_chocoChipList.emplace_back(chip);
    }
}

void KVO_UIResultPopupWindow::OnDisable() {
    RewardPopupWindow::OnDisable();
    // If the flag stayed up, the next CoOpen would take itself for the nested call and pay
    // nothing.
    m_isPaying = false;
}

void KVO_UIResultPopupWindow::OnQuit() {
    // Outside a payout m_moneyWhenPaid is not current, so the difference must not be added.
    if (!m_isPaying) return;
    // With a goal of 1500 and 1320 saved, this adds 180, including points on chips in flight.
    KVO_System::UserData()->AddGameMoney(Unpaid());
    KVO_System::UserData()->Save(false);
}

int KVO_UIResultPopupWindow::Unpaid() const {
    return static_cast<int>(m_moneyWhenPaid - KVO_System::UserData()->GetGameMoney());
}

void KVO_UIResultPopupWindow::SetPoint(int a_point, int a_pointOffPer, int a_bonus, int a_bonusOffPer,
                                       int a_missionPoint) {
    m_missionBase->SetActive(a_missionPoint != 0);
    m_missionLabel->SetText(std::to_string(a_missionPoint));
    // The point row gives way only to a mission reward on its own; when both are 0 it stays and
    // shows 0.
    m_pointBase->SetActive(a_point != 0 || a_missionPoint == 0);
    ShowRows(a_point, a_pointOffPer, a_bonus, a_bonusOffPer);
    // The percentages are only noted in the rows; the amounts arrive with any reduction already
    // made.
    m_restPoint = a_point + a_bonus + a_missionPoint;
    ShowTotal(m_restPoint);
}

Task KVO_UIResultPopupWindow::CoOpen() {
    // Opening switches the window on, which opens it once more: only one of the two may pay.
    const bool isPayer = !m_isPaying;
    // Fixed before a chip can land: 1000 saved and 250 earned give 1250. The sum is made in 64
    // bits, so it cannot overflow an int.
    if (isPayer) m_moneyWhenPaid = std::int64_t{KVO_System::UserData()->GetGameMoney()} + m_restPoint;
    // Must come before the wait, because the nested call recognises itself by this flag.
    SetPaying(true);
    co_await RewardPopupWindow::CoOpen();
    if (!isPayer) co_return;
    co_await CoPayOut();
    SetPaying(false);
}

Task KVO_UIResultPopupWindow::OnEnterButton(int a_index) {
    // During the payout an answer gets an empty task, so the window does not close under the
    // flying chips.
    return m_isPaying ? Task() : RewardPopupWindow::OnEnterButton(a_index);
}

void KVO_UIResultPopupWindow::SetPaying(bool a_isPaying) {
    m_isPaying = a_isPaying;
    if (KVO_UIButton* button = GetButton(0)) button->SetButtonEnabled(!a_isPaying);
}

Task KVO_UIResultPopupWindow::CoChocoChipCount() {
    for (;;) {
        // Reads the saved money instead of counting chips, so the total falls exactly when a chip
        // pays.
        ShowTotal(Unpaid());
        co_await NextFrame();
    }
}

Task KVO_UIResultPopupWindow::CoPayOut() {
    TaskHandle counting = StartTask(CoChocoChipCount());
    Clock::SetTimeScale(1);
    // With nothing to pay the loop is skipped. The wave number sets the chips' speed.
    for (int wave = 0; m_restPoint > 0; ++wave) {
        co_await CoWave(wave);
        KVO_System::UICommon()->Header()->UICredit()->PlayCloseAnim();
        m_unitPoint += kUnitGrowth;
        // The scale goes 1, 1.2, 1.4 and so on up to 4; it applies beyond this window, so it is
        // put back to 1 at the end.
        Clock::SetTimeScale(std::min(Clock::TimeScale() + kSpeedGrowth, kTopSpeed));
    }
    counting.Stop();
    Clock::SetTimeScale(1);
}

Task KVO_UIResultPopupWindow::CoWave(int a_wave) {
    const std::vector<KVO_UIResultPopupChocoChip*> chips = LoadChips();
    // LoadChips has just switched marks on, and In reads their positions, so the grids are
    // arranged in between.
    for (Grid* grid : m_gridList) grid->Arrange();
    for (KVO_UIResultPopupChocoChip* chip : chips) chip->In(a_wave);
    co_await NextFrame();
    // Waiting for one chip after another takes only as long as the slowest, since those already
    // there pass at once.
    for (KVO_UIResultPopupChocoChip* chip : chips) {
        co_await WaitUntil([&] { return !chip->IsIn(); });
    }
    co_await NextFrame();
    for (KVO_UIResultPopupChocoChip* chip : chips) {
        chip->Out();
        // One frame between departures makes the chips leave in a row.
        co_await NextFrame();
    }
    co_await NextFrame();
    for (KVO_UIResultPopupChocoChip* chip : chips) {
        co_await WaitUntil([&] { return !chip->IsOut(); });
    }
    // Gives the counting task a frame to show the last payment before CoPayOut stops it.
    co_await NextFrame();
}

/// Hands the next wave's points to chips, and returns those chips.
std::vector<KVO_UIResultPopupChocoChip*> KVO_UIResultPopupWindow::LoadChips() {
    for (KVO_UIResultPopupChocoChip* chip : m_chocoChipList) chip->Stop();
    const int all = static_cast<int>(m_chocoChipList.size());
    const int fullLoad = all * m_unitPoint;
    // Between one and two full loads, half goes now, so that the last wave is not a small one.
    const bool isSplit = m_restPoint > fullLoad && m_restPoint < 2 * fullLoad;
    // With 12 chips of 10 points and 170 left, 170 / 10 / 2 = 8 chips take 80 now and leave 90,
    // instead of 120 and then 50.
    const int count = isSplit ? m_restPoint / m_unitPoint / 2 : all;

    std::vector<KVO_UIResultPopupChocoChip*> loaded;
    for (int index = 0; index < count && m_restPoint > 0; ++index) {
        // The last chip takes the remainder: 25 points in units of 10 become 10, 10 and 5.
        const int points = std::min(m_unitPoint, m_restPoint);
        m_restPoint -= points;
        loaded.push_back(m_chocoChipList[index]);
        loaded.back()->SetPoint(points);
        loaded.back()->Ready();
    }
    return loaded;
}
