/*
 * Maps a slider from 0 to 1 onto the ranks from 1 to the maximum. Each move goes through OnChange,
 * which updates the pending rank in m_changeRank and may play a cue. The saved rank is untouched
 * until CoClose, which writes the pending one if the apply button closed the window.
 */
#include "ui/windows/KVO_UICommonRankChangePopupWindow.h"

#include "engine/text/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/root/KVO_System.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "ui/Shortcuts.h"

namespace {

constexpr int kApplyButton = 1;
constexpr float kSoundInterval = 0.08f;
constexpr float kTopPitch = 12;
/// Keeps rounding from dropping a slider that was placed on a rank to the rank below.
constexpr float kRankSlack = 1e-3f;

KVO_List_UserDataInt& SavedRank() {
    return *KVO_System::UserData()->GetInt("PRM_INT_USERRANK");
}

float RankSpan() {
    // At least 1, so that a maximum rank of 1 does not make CoOpen divide by zero.
    return static_cast<float>(std::max(SavedRank().GetMaxValue() - 1, 1));
}

}  // namespace

void KVO_UICommonRankChangePopupWindow::Describe(Fields<KVO_UICommonRankChangePopupWindow>& a_fields) {
    a_fields.Inherit<KVO_UIWindow>();
    a_fields.Add("m_changeRankLabel", &KVO_UICommonRankChangePopupWindow::m_changeRankLabel).Required();
    a_fields.Add("m_currentRankLabel", &KVO_UICommonRankChangePopupWindow::m_currentRankLabel).Required();
    a_fields.Add("m_slider", &KVO_UICommonRankChangePopupWindow::m_slider).Required();
}

void KVO_UICommonRankChangePopupWindow::OnCreate() {
    m_slider->Changed().Add(this, [this] { OnChange(); });
}

Task KVO_UICommonRankChangePopupWindow::CoOpen() {
    if (!IsOpen()) {
        // Switching the window on runs this routine in the window's own task.
        GetNode()->SetActive(true);
        co_await WaitUntil([&] { return !IsOpening(); });
        co_return;
    }
    ui::PlayCue("SE_OPEN_NOTICE");
    m_soundCoolTime = Clock::SceneTime();
    const int rank = SavedRank().GetValue();
    // Set before the slider moves, so that a change event raised by SetValue finds the same rank
    // and stays silent.
    m_changeRank = rank;
    m_slider->SetValue(static_cast<float>(rank - 1) / RankSpan());
    _OnChange();
    m_currentRankLabel->SetText(
        ui::ReplaceAll(ui::TextOf("TXT_RANK_CHANGER_CURRENT_RANK"), "[RANK]", std::to_string(rank)));
    co_await KVO_UIWindow::CoOpen();
}

void KVO_UICommonRankChangePopupWindow::_OnChange() {
    m_lastChangeRank = m_changeRank;
    // The cast rounds down. With a maximum of 11 the span is 10: rank 4 sits at 0.3 and gives
    // 4.001, so 4, while 0.38 gives 4.801 and is still 4.
    m_changeRank = static_cast<int>(1 + RankSpan() * Clamp01(m_slider->Value()) + kRankSlack);
    m_changeRankLabel->SetText(std::to_string(m_changeRank));
}

void KVO_UICommonRankChangePopupWindow::OnChange() {
    _OnChange();
    // A fast drag crosses many ranks, so cues are kept at least kSoundInterval apart. The label
    // has already been updated by then.
    if (m_changeRank == m_lastChangeRank || Clock::SceneTime() < m_soundCoolTime + kSoundInterval) return;
    ui::PlayCue("SE_RESULT_EXP_UP", kTopPitch * m_slider->Value());
    m_soundCoolTime = Clock::SceneTime();
}

Task KVO_UICommonRankChangePopupWindow::CoClose() {
    // Closing by another button drops the pending rank, and an unchanged rank causes no save.
    if (m_return == kApplyButton && m_changeRank != SavedRank().GetValue()) {
        KVO_System::UserData()->ForceSetRank(m_changeRank);
        KVO_System::ResetHeroineFace();
        KVO_System::UserData()->SaveLater(true);
    }
    co_await KVO_UIWindow::CoClose();
}
