/*
 * Works out the money and the experience that a finished play pays. Money and Experience each pick
 * the base points from the free battle or the stage row, pass them through Earned for the serious
 * bonus and the cut, and then adjust the result for missions and first clears. The amounts come
 * out already reduced; the percentages beside them do not have to be applied again.
 */
#include "meta/result/Reward.h"

#include "framework/tables/KVO_List_StageParam.h"
#include "framework/tables/KVO_List_SystemParam.h"
#include "framework/userdata/KVO_LocalDataManager.h"

namespace {

constexpr int kWhole = 100;

// Multiplies before it divides and then drops the fraction: 155 points at 30 percent off give 70 *
// 155 / 100 = 108.5, so 108. At 100 percent off nothing is left.
int Reduced(int a_points, int a_offPer) {
    return static_cast<int>(static_cast<float>((kWhole - a_offPer) * a_points) / kWhole);
}

/// The clear points and the serious bonus, less what a clear by chance takes off.
Reward Earned(const KVO_LocalDataManager& a_play, int a_points, float a_honkiRate, int a_gameEndOffPer) {
    using enum KVO_LocalDataManager::CheatClearType;
    const int bonus = a_play.IsHonkiSwitch() ? static_cast<int>(a_honkiRate * static_cast<float>(a_points)) : 0;
    const auto cheat = a_play.GetCheatClearType();
    const int offPer = cheat == BREAK ? kWhole : cheat == GAMEEND ? a_gameEndOffPer : 0;
    return {Reduced(a_points, offPer), offPer, Reduced(bonus, offPer), offPer};
}

// Must run after Earned, because it replaces the serious bonus instead of adding to it. The
// first-clear bonus is paid whole, even when the clear points were cut.
void TakeInitialBonus(Reward& a_reward, const KVO_LocalDataManager& a_play, int a_bonus) {
    if (!a_play.IsInitialStageClear()) return;
    a_reward.m_bonus = a_bonus;
    a_reward.m_bonusOffPer = 0;
}

}  // namespace

Reward Reward::Money(KVO_LocalDataManager& a_play, const KVO_List_SystemParam& a_rules, int a_debugPoints) {
    const KVO_List_StageParam& stage = *a_play.CurrentStageParam();
    const int points = a_play.IsFreeBattle() ? a_play.FreeBattle().m_credit : stage.m_credit_clearpoint;
    Reward reward = Earned(a_play, points, a_rules.honkiCreditRate, a_rules.creditOffPer);
    if (a_play.IsMission()) reward = {0, kWhole, reward.m_bonus, kWhole};
    TakeInitialBonus(reward, a_play, a_play.IsFreeBattle() || a_play.IsMission() ? 0 : stage.m_credit_initialbonus);
    // A debug amount goes into both rows, so Total counts it twice: 500 gives 1000. Zero leaves
    // the reward as earned.
    if (a_debugPoints != 0) reward.m_point = reward.m_bonus = a_debugPoints;
    return reward;
}

Reward Reward::Experience(KVO_LocalDataManager& a_play, const KVO_List_SystemParam& a_rules) {
    const KVO_List_StageParam& stage = *a_play.CurrentStageParam();
    const int points = a_play.IsFreeBattle() ? a_play.FreeBattle().m_exp : stage.m_exp_clearpoint;
    Reward reward = Earned(a_play, points, a_rules.honkiExpRate, a_rules.ExpOffPer);
    if (a_play.IsMission()) reward = {0, kWhole, 0, kWhole};
    TakeInitialBonus(reward, a_play, stage.m_exp_initialbonus);
    return reward;
}
