/*
 * Works the single controls of the kit screen with taps, presses and drags, and reads the outcome
 * from the control or from the money. Some buttons there change the money, which starts at 0, so
 * its total shows which commands have run. Controls react over several frames, so the checks of
 * motion, counting and measured time first let a chosen number of frames or seconds pass.
 */
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "ui/KitTest.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/controls/KVO_UIKey.h"
#include "ui/controls/KVO_UITabControl.h"
#include "ui/controls/KVO_UIToggleButton.h"
#include "ui/displays/KVO_UIScore.h"
#include "ui/displays/KVO_UITimeLabel.h"

namespace {

using ControlsTest = KitTest;

// Counts at its start and then lingers for 10 seconds, so a second tap finds the handler still
// running. The count must outlive the task.
Task CoCountAndLinger(int* a_count) {
    ++*a_count;
    co_await Seconds(10);
}

TEST_F(ControlsTest, AButtonRunsItsCommandOnEveryClickButOneHandlerAtATime) {
    KVO_UIButton& button = Named<KVO_UIButton>("Earn");
    int handled = 0;
    button.SetClickCallback([&] { return CoCountAndLinger(&handled); });
    m_game.Tap("Earn");
    m_game.Tap("Earn");
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(Money(), 10);
    EXPECT_TRUE(KVO_UIControl::IsAnyProcessing(button.GetNode()));
    EXPECT_FALSE(KVO_UIControl::IsAnyProcessing(Named<KVO_UIButton>("Plain").GetNode()));

    // Switching the button off drops its handler long before the 10 seconds are over, which is why
    // the next tap can start a new one.
    button.SetActive(false);
    button.SetActive(true);
    EXPECT_EQ(KVO_UIControl::GetProcessingControl(), nullptr);
    m_game.Tap("Earn");
    EXPECT_EQ(handled, 2);
}

TEST_F(ControlsTest, AButtonIgnoresClicksWhileDisabledOrLoadingButAToggleStillFlips) {
    KVO_UIButton& button = Named<KVO_UIButton>("Earn");
    const Vec2 place{205, 431};
    button.SetButtonEnabled(false);
    m_game.Tap(place);
    EXPECT_EQ(button.TextLabel()->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    button.SetButtonEnabled(true);
    EXPECT_EQ(button.TextLabel()->GetColor(), Color::White());

    // The change of scene is not waited for, so the tap falls into the loading. The 0 below covers
    // this tap and the earlier one on the disabled button.
    m_game.Command("GotoScene Bare");
    m_game.Tap(place);
    EXPECT_EQ(Money(), 0);
    // Calls the click handler directly, past the tap's usual route, to show that a toggle does not
    // share the button's refusal.
    Named<KVO_UIToggleButton>("Toggle")._OnClick();
    EXPECT_EQ(Money(), 10);
}

TEST_F(ControlsTest, AButtonGivesUnderTheFingerAndComesBack) {
    const Node& node = *Named<KVO_UIButton>("Earn").GetNode();
    m_game.Press({205, 431});
    m_game.Wait(0.2);
    EXPECT_LT(node.LocalScale().y, 0.95f);
    m_game.Release();
    m_game.Wait(1);
    EXPECT_EQ(node.LocalScale(), Vec3(1));
}

TEST_F(ControlsTest, TogglesTabsAndChoicesFollowTheTaps) {
    m_game.Tap("Toggle");
    // The first flip brings 10, as the test above shows, and flipping back brings 1, so 11 proves
    // that both ran.
    m_game.Tap("Toggle");
    EXPECT_EQ(Money(), 11);

    const KVO_UITabControl& tabs = Find<KVO_UITabControl>();
    EXPECT_EQ(tabs.CurrentIndex(), 1);
    m_game.Tap("Tab2");
    // The second tap hits the tab that is already on and must not switch it off.
    m_game.Tap("Tab2");
    EXPECT_EQ(tabs.CurrentIndex(), 2);
    EXPECT_TRUE(Named<KVO_UIToggleButton>("Tab2").IsToggleOn());
    EXPECT_FALSE(Named<KVO_UIToggleButton>("Tab1").IsToggleOn());

    m_game.Tap("ChoiceB/Unchosen");
    EXPECT_TRUE(m_game.CanTap("ChoiceB/Chosen"));
    EXPECT_TRUE(m_game.CanTap("ChoiceA/Unchosen"));
}

TEST_F(ControlsTest, AKeyReportsItsPressAndItsReleaseElsewhere) {
    std::vector<bool> reports;
    Find<KVO_UIKey>().SetHoverCallback([&](bool a_isDown) { reports.push_back(a_isDown); });
    // The finger goes down on the key and comes up in an empty corner, yet the key must still
    // report the release.
    m_game.Drag({445, 837}, kEmptySpot);
    EXPECT_THAT(reports, testing::ElementsAre(true, false));
}

TEST_F(ControlsTest, TheSpeedButtonCyclesAndActsOnlyInScenesThatShowIt) {
    Shared().Header()->Open();
    m_game.Wait(kSettle);
    // The speed starts at 1, so the third tap wraps around to it. The fourth leaves 1.5 behind,
    // which tells a remembered speed from the default once a scene with the button returns.
    for (const float expected : {1.5f, 2.0f, 1.0f, 1.5f}) {
        m_game.Tap("GameSpeedSlot");
        EXPECT_EQ(Clock::TimeScale(), expected);
    }
    LeaveScene();
    EXPECT_EQ(Clock::TimeScale(), 1);
    m_game.Command("GotoScene Logo");
    m_game.WaitScene("Logo");
    EXPECT_EQ(Clock::TimeScale(), 1.5f);
}

TEST_F(ControlsTest, AScoreCountsOneUnitEveryTwoFramesOrJumps) {
    KVO_UIScore& score = Find<KVO_UIScore>();
    const auto shows = [&](const char* a_place, int a_digit) {
        const Sprite* digit = score.GetNode()->FindNearest(a_place)->FindNearest("Digit")->Get<Sprite>();
        return digit->Art() == SpriteArt::Find(fmt::format("UI_COMMON_NUM_{}", a_digit));
    };
    score.SetScore(7, true);
    // The count steps on frames 1, 3 and 5, so five frames show 3 on the way to 7.
    m_game.RunFrames(5);
    EXPECT_TRUE(shows("Units", 3));
    score.SetScore(42, false);
    m_game.RunFrames(2);
    EXPECT_TRUE(shows("Tens", 4) && shows("Units", 2));
    // Two digits hold no more than 99, so 120 shows as 9 and 9.
    score.SetScore(120, false);
    m_game.RunFrames(1);
    EXPECT_TRUE(shows("Tens", 9) && shows("Units", 9));
}

TEST_F(ControlsTest, TimesShowAsMinutesAndSeconds) {
    // Minutes are not turned into hours, so 3600 reads 60:00, and a time below zero reads 0:00.
    for (const auto& [seconds, text] : {std::pair{65, "1:05"}, {3600, "60:00"}, {-5, "0:00"}}) {
        Named<KVO_UITimeLabel>("Time").SetTime(seconds);
        EXPECT_EQ(Named<Label>("Time").Text(), text);
    }
}

TEST_F(ControlsTest, TheFrameRateIsMeasuredInGameTimeAndSurvivesAPause) {
    Shared().FPSWindowBase()->SetActive(true);
    // Frames now pass while game time stands still, which would turn a plain division of frames by
    // time into "inf".
    Clock::SetTimeScale(0);
    m_game.RunFrames(5);
    Clock::SetTimeScale(2);
    m_game.Wait(0.7);
    EXPECT_FALSE(m_game.Shows("inf") || m_game.Shows("--"));
    m_game.Wait(0.6);
    // At double speed each frame covers twice the game time, so 60 real frames a second are
    // measured as 30.
    EXPECT_TRUE(m_game.Shows("30.0"));
}

}  // namespace
