// From a fresh profile to a new costume, with one finger.
#include "drive/bots/RunnerBot.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "support/ScreenTest.h"

namespace {

class WardrobePlayTest : public ScreenTest {
protected:
    WardrobePlayTest() : ScreenTest("") {}

    void SetUp() override {
        ScreenTest::SetUp();
        Enter("Title");
        Visit("Start", "Home");
    }
    // Waits for the new scene before returning, so that the next tap cannot land on the screen
    // being left.
    void Visit(const std::string& a_button, const std::string& a_scene) {
        m_game.TapWhenReady(a_button);
        m_game.WaitScene(a_scene);
    }
    // Must begin where the Tutorial button can be tapped. It taps through what comes before the
    // run, lets the bot play the stage, and collects the reward.
    void ClearLessonAndCollect(int a_row) {
        Tap("Tutorial");
        Select(a_row);
        Tap("Decide");
        // Gives up after 40 taps half a second apart, about 20 seconds, instead of tapping for
        // ever.
        for (int taps = 0; taps < 40 && !RZT_VelkorSystem::Instance(); ++taps) {
            m_game.Tap(Vec2(375, 400));
            m_game.Wait(0.5);
        }
        m_game.WaitUntil([] { return RZT_VelkorSystem::GamePhase() == RZT_VelkorSystem::GamePhaseType::Start; },
                         "the start");
        // The stage number is read from the running course, so the route cannot be chosen before
        // the start.
        RunnerBot(RunnerBot::RouteFor(Play().CurrentStageParam()->m_stagenum, 0)).PlayToEnd(m_game);
        Tap("Collect");
        CollectReward();
    }
};

TEST_F(WardrobePlayTest, EveryScreenIsReachedFromHomeAndLeadsBack) {
    for (const auto& [button, scene] :
         {std::pair{"Dressing", "Dressing"}, {"Shop", "Shop"}, {"Manual", "Manual"}, {"Settings", "Option"}}) {
        Visit(button, scene);
        // Settings reached from Home must not offer to erase the save. The same scene reached from
        // Title does, as the end of this test checks.
        EXPECT_FALSE(m_game.CanTap("Erase"));
        GoBackTo("Home");
    }
    Visit("Profile", "Profile");
    // On a fresh profile a tap on the screen itself leads back.
    m_game.Tap(Vec2(375, 400));
    m_game.WaitScene("Home");
    Tap("Normal");
    Tap("Close");
    Visit("Battle", "Soruna");
    Visit("MoreGames", "Title");
    Visit("Settings", "Option");
    EXPECT_TRUE(m_game.CanTap("Erase"));
    GoBackTo("Title");
}

TEST_F(WardrobePlayTest, TwoLessonsBuyACostumeThatSheStillWearsNextTime) {
    ClearLessonAndCollect(0);
    EXPECT_EQ(Data().GetRank(), 2);
    ClearLessonAndCollect(1);

    Visit("Shop", "Shop");
    Tap("Buy");
    Answer(kYes);
    GoBackTo("Home");
    Visit("Dressing", "Dressing");
    Select(1);
    Tap("Wear");
    GoBackTo("Home");
    Visit("Profile", "Profile");
    EXPECT_TRUE(m_game.CanTap("PageList")) << "a clear opens the full profile";
    GoBackTo("Home");

    // The costume has to come from the save, not from what is still in memory.
    Relaunch();
    Enter("Title");
    EXPECT_TRUE(TheWorld().FindNode("CHR_COSTUME_1"));
    // The new costume replaces the first one and is not put on over it.
    EXPECT_FALSE(TheWorld().FindNode("CHR_COSTUME_0"));
    EXPECT_EQ(Data().GetGameMoney(), 20);
    EXPECT_EQ(Item("DRESSING_TEST").GetCount(), 3);
}

}  // namespace
