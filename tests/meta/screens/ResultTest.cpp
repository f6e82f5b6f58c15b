/*
 * Checks what a finished stage pays, first by calling the reward calculation directly with made-up
 * rules and then by collecting on the result screen. Play() carries the outcome of the run into
 * both: first clear, serious mode, free battle, mission and the kind of cheat clear. The screen
 * tests read the saved totals and search the log for the remarks.
 */
#include <fmt/ranges.h>

#include "meta/result/Reward.h"
#include "support/ScreenTest.h"

namespace {

using enum KVO_LocalDataManager::CheatClearType;

class ResultTest : public ScreenTest {
protected:
    /// It pays 101 and 20, and 199 and 100 more for a first clear.
    void SetUp() override {
        ScreenTest::SetUp();
        Play().SetCurrentStageParam(KVO_System::Parameter()->FindStage("VelkorTrial", 901));
    }
    /// Returns her remarks' groups and the analytics, as the log tells them.
    std::string Collect() {
        Show("Result");
        CollectReward();
        // Joins the notes into one text, so the tests can search for fragments without knowing
        // their order.
        return fmt::format("{}", fmt::join(m_game.Logged().TakeNotes(), "\n"));
    }
};

TEST_F(ResultTest, RewardsFollowHowThePlayWent) {
    KVO_List_SystemParam rules;
    rules.honkiCreditRate = rules.honkiExpRate = 0.5f;
    rules.creditOffPer = 30;
    rules.ExpOffPer = 50;
    Play().FreeBattle().m_credit = 7;
    Play().FreeBattle().m_exp = 9;
    // Serious adds half, cut to whole numbers: 101 + 50 = 151 and 20 + 10 = 30. A first clear adds
    // its fixed bonus instead: 101 + 199 = 300. Reduced takes 30 percent off the money first, 101
    // to 70, then adds half of that, 35; experience goes from 20 to 10 and up to 15. BREAK drops
    // the base pay but keeps the first clear's bonus.
    const struct {
        const char* name;
        bool isFirst, isSerious, isFree, isMission;
        KVO_LocalDataManager::CheatClearType cheat;
        int money, experience;
    } kCases[] = {
        {"a plain clear", false, false, false, false, NONE, 101, 20},
        {"serious", false, true, false, false, NONE, 151, 30},
        {"the first clear's bonus replaces the serious one", true, true, false, false, NONE, 300, 120},
        {"reduced", false, true, false, false, GAMEEND, 70 + 35, 15},
        {"by chance", false, true, false, false, BREAK, 0, 0},
        {"by chance, for the first time", true, false, false, false, BREAK, 199, 100},
        {"a free battle", false, false, true, false, NONE, 7, 9},
        {"a mission", false, false, false, true, NONE, 0, 0},
    };
    // Sets all five properties for each case, so nothing carries over from the one before.
    for (const auto& play : kCases) {
        Play().SetInitialStageClear(play.isFirst);
        Play().SetHonkiSwitch(play.isSerious);
        Play().SetFreeBattle(play.isFree);
        Play().SetMissionFlag(play.isMission);
        Play().SetCheatClear(play.cheat);
        EXPECT_EQ(Reward::Money(Play(), rules).Total(), play.money) << play.name;
        EXPECT_EQ(Reward::Experience(Play(), rules).Total(), play.experience) << play.name;
    }
}

TEST_F(ResultTest, APlainClearPaysExactlyAndMakesNoRemarkOnTheRank) {
    const std::string log = Collect();
    EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), 101);
    EXPECT_EQ(Saved("PRM_INT_RESTEXP"), 80);
    // The fragment is cut short on purpose of matching: it covers 911, expected in the next test,
    // and any other group that begins with 91.
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("Group : 91")));
}

TEST_F(ResultTest, MoneyMustPassAThresholdButARankOnlyReachIt) {
    // As a first clear this pays 300 money and 120 experience. With the 100 added beforehand, that
    // lifts the rank from 3 to 4.
    Play().SetInitialStageClear(true);
    Data().GetFlag("PRM_FLAG_IS_TRIAL_CLEAR_901")->SetValue(true);
    Data().ForceSetRank(3);
    Data().AddExp(100);
    const std::string log = Collect();
    EXPECT_EQ(Saved("PRM_INT_USERRANK"), 4);
    for (const char* line : {"Group : 903", "Group : 911", "Rank:4", "GameType:VelkorTrial  Progress:1"}) {
        EXPECT_THAT(log, testing::HasSubstr(line));
    }
}

TEST_F(ResultTest, TheTopRankStillGetsItsMoneyAndGoesHome) {
    // Rank 20 has no next one to climb to, yet collecting must still run to its end and save the
    // plain 101.
    Data().ForceSetRank(20);
    Collect();
    EXPECT_EQ(Saved("PRM_INT_GAMEMONEY"), 101);
}

}  // namespace
