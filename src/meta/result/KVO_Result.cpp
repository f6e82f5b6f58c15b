/*
 * Runs the result screen as one sequence, driven by OnPostSetup, which awaits each stage before
 * the next. The money and experience are worked out, the heroine reacts, the two windows are shown
 * in turn, and the scene goes home. Experience enters the user data bit by bit while the gauge
 * counts, so Rank() changes during CoPayExperience. m_isRankUp records such a change and decides
 * whether the rank-up display, the rank report and, as a rule, the remark on the rank follow.
 */
#include "meta/result/KVO_Result.h"

#include "engine/animation/Animator.h"
#include "engine/text/Label.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/device/KVO_Analytics.h"
#include "framework/root/KVO_System.h"
#include "framework/scene/KVO_Fade.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "framework/userdata/KVO_UserDataManager.h"
#include "meta/heroine/KVO_Chara.h"
#include "meta/heroine/KVO_CharaManager.h"
#include "meta/home/KVO_Home.h"
#include "meta/result/Reward.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "ui/Shortcuts.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/results/KVO_UIGetExpPopupWindow.h"
#include "ui/results/KVO_UIResultPopupWindow.h"

namespace {

constexpr float kFramesPerRank = 66;
constexpr float kCountRateGrowth = 0.5f;
constexpr float kTopCountRate = 5;
constexpr float kCountDelay = 0.5f;
constexpr float kRankUpHoldSeconds = 2;
constexpr float kAdvertFadeSeconds = 0.25f;

KVO_LocalDataManager& Play() {
    return *KVO_System::LocalData();
}

int Rank() {
    return KVO_System::UserData()->GetRank();
}

const char* BonusTextKey() {
    return Play().IsInitialStageClear() ? "TXT_UI_RESULT_INITIAL_BONUS" : "TXT_UI_RESULT_HONKI_BONUS";
}

/// The experience to add in one frame; 0 at the top rank.
float CountStep(float a_rate) {
    const KVO_List_RankParam* row = KVO_System::Parameter()->FindRank(Rank());
    // At rate 1 a whole rank takes 66 frames, and at the top rate of 5 about 13. The rank is
    // looked up on every call, so the step follows the new rank's requirement after a rank-up.
    return row ? a_rate * static_cast<float>(row->m_nextrank_exp) / kFramesPerRank : 0;
}

/// Plays the group of the first row that matches, and waits until she has finished.
template <class Row, class Matches>
Task CoReact(const std::vector<Row>* a_rows, Matches a_matches) {
    // The rows come as a pointer and the predicate by value because the callers return this task
    // without awaiting it. A reference to their lambda would dangle once they had returned.
    if (const auto row = std::ranges::find_if(*a_rows, a_matches, &Row::m_threshold); row != a_rows->end()) {
        Log::Info("Group : {}", row->m_scenarioGroup);
        KVO_System::ScenarioManager()->PlayGroup(row->m_scenarioGroup);
    }
    // Also waits when no row matched, in case another scenario is still playing.
    co_await WaitUntil([&] { return !KVO_System::ScenarioManager()->IsPlaying(); });
}

Task CoReportRank() {
    const bool wasAsked = KVO_System::UserData()->GetIntValue("PRM_FLAG_IS_REVIEW_POPUP") != 0;
    const bool isReviewDue = !wasAsked && Rank() >= KVO_System::Parameter()->SystemParam().reviewRank;
    if (isReviewDue) co_await KVO_System::GlobalCommand()->CoReview();
    // Sent after any review request has finished, and also when none was due.
    KVO_Analytics::Rank(Rank());
}

void ReportProgress() {
    const std::string& gameType = Play().CurrentStageParam()->m_gametype;
    // Counts the cleared stages that share the current stage's game type. A stage without a clear
    // flag counts as not cleared.
    const auto cleared = std::ranges::count_if(KVO_System::Parameter()->Stage(), [&](const auto& a_stage) {
        const KVO_List_UserDataFlag* flag = KVO_System::GlobalCommand()->GetClearFlag(&a_stage);
        return a_stage.m_gametype == gameType && flag && flag->GetValue();
    });
    KVO_Analytics::ProgressGame(gameType, static_cast<int>(cleared));
}

}  // namespace

void KVO_Result::Describe(Fields<KVO_Result>& a_fields) {
    a_fields.Inherit<KVO_Scene>();
    a_fields.Add("m_creditPopupPrefab", &KVO_Result::m_creditPopupPrefab).Required();
    a_fields.Add("m_expPopupPrefab", &KVO_Result::m_expPopupPrefab).Required();
    a_fields.Add("m_rankUpAnimator", &KVO_Result::m_rankUpAnimator).Required();
    a_fields.Add("m_lastRankLabel", &KVO_Result::m_lastRankLabel).Required();
    a_fields.Add("m_rankLabel", &KVO_Result::m_rankLabel).Required();
    a_fields.Add("m_lastStaminaLabel", &KVO_Result::m_lastStaminaLabel).Required();
    a_fields.Add("m_staminaLabel", &KVO_Result::m_staminaLabel).Required();
    a_fields.Add("m_debugCreditAdd", &KVO_Result::m_debugCreditAdd);
    a_fields.Add("m_debugRankPoint", &KVO_Result::m_debugRankPoint);
}

Task KVO_Result::OnPreSetup() {
    // As roots they would outlive the scene.
    m_creditPopup = Instantiate<KVO_UIResultPopupWindow>(m_creditPopupPrefab, GetNode());
    m_expPopup = Instantiate<KVO_UIGetExpPopupWindow>(m_expPopupPrefab, GetNode());
    m_chara = KVO_System::CharaManager()->GetChara();
    HideHeader();
    return {};
}

Task KVO_Result::OnPostSetup() {
    if (!Play().CurrentStageParam()) {
        Log::Info("Current Stage Param is nothing.");
        // The tallies and ReportProgress use the current stage without a null check, so a stand-by
        // is set before any of them. at() throws if the stage table is empty.
        Play().SetCurrentStageParam(&KVO_System::Parameter()->Stage().at(0));
    }
    TallyMoney();
    co_await MetaScene::OnPostSetup();
    co_await CoReactionResultChocoChip(m_getCreditNum);
    TallyExperience();
    if (m_getCreditNum != 0) co_await CoPayMoney();
    if (m_getExpNum != 0) co_await CoPayExperience();

    // Read after the experience has been paid, so this is the new rank. A debug value other than 0
    // replaces it.
    const int remarkedRank = m_debugRankPoint != 0 ? m_debugRankPoint : Rank();
    // When experience was gained, the remark is kept for a rank-up. With none to gain it is played
    // regardless, and a debug rank forces it.
    if (m_getExpNum == 0 || m_isRankUp || m_debugRankPoint != 0) co_await CoReactionResultRank(remarkedRank);
    co_await CoLeave();
}

void KVO_Result::TallyMoney() {
    Reward money = Reward::Money(Play(), KVO_System::Parameter()->SystemParam(), m_debugCreditAdd);
    if (Play().IsMission()) money.m_mission = KVO_System::UserData()->AchieveReportDailyMission();
    m_getCreditNum = money.Total();
    m_creditPopup->SetBonusTextKey(BonusTextKey());
    m_creditPopup->SetPoint(money.m_point, money.m_pointOffPer, money.m_bonus, money.m_bonusOffPer, money.m_mission);
    Log::Info("CREDIT CLEAR POINT : {}", money.m_point);
    Log::Info("CREDIT {} BONUS : {}", Play().IsInitialStageClear() ? "INITIAL" : "HONKI", money.m_bonus);
}

void KVO_Result::TallyExperience() {
    const Reward exp = Reward::Experience(Play(), KVO_System::Parameter()->SystemParam());
    m_getExpNum = exp.Total();
    m_expPopup->SetBonusTextKey(BonusTextKey());
    m_expPopup->SetPoint(exp.m_point, exp.m_pointOffPer, exp.m_bonus, exp.m_bonusOffPer);
    Log::Info("EXP CLEAR POINT : {}", exp.m_point);
    Log::Info("EXP INITIAL BONUS : {}", Play().IsInitialStageClear() ? exp.m_bonus : 0);
}

Task KVO_Result::CoReactionResultChocoChip(int a_chocoChipNum) {
    if (a_chocoChipNum <= 0) return {};
    // Takes the first row above the amount, so the rows must be in rising order. With thresholds
    // 100 and 500, 99 picks the first row and 100 the second; from 500 on no group plays.
    return CoReact(&KVO_System::Parameter()->ResultChocoChip(),
                   [a_chocoChipNum](int a_threshold) { return a_threshold > a_chocoChipNum; });
}

Task KVO_Result::CoReactionResultRank(int a_rank) {
    // Here the threshold itself is included: with rows 5 and 10, rank 5 picks the first and rank 6
    // the second.
    return CoReact(&KVO_System::Parameter()->ResultRank(), [a_rank](int a_threshold) { return a_threshold >= a_rank; });
}

Task KVO_Result::CoPayMoney() {
    m_creditPopup->GetNode()->SetActive(true);
    return m_creditPopup->CoWaitClosed();
}

Task KVO_Result::CoPayExperience() {
    // Must be read before counting, which changes the rank. It may be null, but a rank-up needs a
    // step above 0 and so a row to start from, which means CoShowRankUp gets a valid pointer.
    const KVO_List_RankParam* startingRank = KVO_System::Parameter()->FindRank(Rank());
    // Keeps the window from being closed with this button until the count is complete.
    m_expPopup->GetButton(0)->SetButtonEnabled(false);
    m_expPopup->GetNode()->SetActive(true);
    co_await Seconds(kCountDelay);
    co_await CoCountExperience();
    m_expPopup->GetButton(0)->SetButtonEnabled(true);
    co_await m_expPopup->CoWaitClosed();
    if (!m_isRankUp) co_return;
    co_await CoShowRankUp(startingRank);
    co_await CoReportRank();
}

/// Fills the gauge a little each frame, and faster with every rank gained.
Task KVO_Result::CoCountExperience() {
    int rest = m_getExpNum;
    float rate = 1;
    float carry = 0;
    // CountStep gives 0 when the rank has no row, which ends the loop and drops whatever
    // experience is left.
    while (rest > 0 && CountStep(rate) > 0) {
        carry += CountStep(rate);
        // Only whole points can be added, so the fraction is carried over. A step of 1.5 adds 1
        // point in the first frame and 2 in the second. The limit of rest keeps the total exactly
        // at m_getExpNum.
        const int points = std::min(static_cast<int>(carry), rest);
        rest -= points;
        carry -= static_cast<float>(points);
        if (KVO_System::UserData()->AddExp(points)) {
            m_isRankUp = true;
            // The rate goes 1, 1.5, 2 and so on, and reaches 5 after eight rank-ups.
            rate = std::min(rate + kCountRateGrowth, kTopCountRate);
        }
        co_await NextFrame();
    }
}

Task KVO_Result::CoShowRankUp(const KVO_List_RankParam* a_lastRank) {
    m_lastRankLabel->SetText(std::to_string(a_lastRank->m_rank));
    m_lastStaminaLabel->SetText(std::to_string(a_lastRank->m_stamina));
    m_rankUpAnimator->GetNode()->SetActive(true);
    ui::PlayCue("SE_RESULT_RANK_UP_2");
    co_await ui::CoAnimate(m_rankUpAnimator, true);
    co_await Seconds(kRankUpHoldSeconds);
    // The closing animation has to finish before the node is switched off, or it would be cut
    // short.
    co_await ui::CoAnimate(m_rankUpAnimator, false);
    m_rankUpAnimator->GetNode()->SetActive(false);
}

Task KVO_Result::CoLeave() {
    if (Play().CheckADCounter()) co_await KVO_System::Fade()->CoBlackOut(kAdvertFadeSeconds);
    KVO_System::UserData()->SaveLater(true);
    // Progress is reported for an initial clear outside free battle, since a repeated clear adds
    // no newly cleared stage. GotoScene comes last because it leaves this scene.
    if (!Play().IsFreeBattle() && Play().IsInitialStageClear()) ReportProgress();
    KVO_Home::GotoScene(true);
}
