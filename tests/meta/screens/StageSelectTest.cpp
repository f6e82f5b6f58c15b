/*
 * Opens the stage selection window from Home, works it by taps and sliders, and reads back the
 * shown texts, the window's state and the play settings. Trial stages are opened through
 * StartGameFirst, free battles by running the window's own CoOpen, and both helpers give the
 * window time to open before a test goes on. The free battle settings outlive the window, so the
 * tests that depend on them reset the stage data before they open it.
 */
#include "support/ScreenTest.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"

namespace {

using TabType = KVO_UIStageSelectWindow::TabType;

class StageSelectTest : public ScreenTest {
protected:
    static KVO_UIStageSelectWindow& Window() { return *KVO_System::UICommon()->DifficultySelect(); }

    void SetUp() override {
        ScreenTest::SetUp();
        Enter("Home");
    }
    void OpenStages() {
        KVO_System::GlobalCommand()->StartGameFirst("VelkorTrial", Color::White());
        m_game.Wait(0.6);
    }
    void OpenFreeBattle(const std::string& a_gameKey) {
        // The game type has to be in place before CoOpen runs, since the options on offer and the
        // top level depend on the game.
        Window().SetGameType(a_gameKey);
        KVO_System::GlobalCommand()->StartTask(Window().CoOpen(0, {}, TabType::FreeBattle));
        m_game.Wait(0.6);
    }
};

TEST_F(StageSelectTest, SeriousModeIsForClearedStagesThatCostStaminaAndEndsWithTheSelection) {
    for (const char* flag : {"PRM_FLAG_IS_TRIAL_CLEAR_901", "PRM_FLAG_IS_TRIAL_CLEAR_903"})
        Data().GetFlag(flag)->SetValueInt(2);
    OpenStages();
    EXPECT_FALSE(m_game.CanTap("SeriousOff")) << "the switch has not been bought";
    Item("TOOL_1").SetCount(1);
    Tap("SeriousOff");
    const Node& mark = *Window().GetItemButtonIndex(0)->GetTextLabelIndex(2)->GetNode();
    EXPECT_TRUE(mark.IsActive());

    // Row 2 is stage 903, marked as cleared above, so a clear alone does not allow serious mode.
    // Row 1 comes first and must already drop the switch made on row 0.
    for (const int row : {1, 2}) {
        Select(row);
        EXPECT_FALSE(Window().IsHonkiSwitch() || mark.IsActive() || m_game.CanTap("SeriousOff")) << row;
    }
    Select(0);
    Tap("SeriousOff");
    Tap("FreeBattleTab");
    EXPECT_FALSE(Window().IsHonkiSwitch());
    Tap("StageTab");
    Tap("SeriousOff");
    Tap("Decide");
    m_game.WaitScene("Velkor");
    EXPECT_TRUE(Play().IsHonkiSwitch());
}

TEST_F(StageSelectTest, TheLockedTabCannotBeConfirmedAndKeepsTheSelection) {
    OpenStages();
    Select(2);
    Tap("FreeBattleTab");
    EXPECT_TRUE(m_game.Shows("Free battles are closed"));
    EXPECT_FALSE(m_game.CanTap("Decide"));
    Tap("StageTab");
    m_game.TapWhenReady("Decide");
    // The choice is already confirmed here, so this tap must neither stop the scene change nor put
    // a free battle in place of stage 903.
    m_game.Tap("FreeBattleTab");  // while it closes
    m_game.WaitScene("Velkor");
    EXPECT_EQ(Play().CurrentStageParam()->m_stagenum, 903);
}

TEST_F(StageSelectTest, ATapOutsideInAnyFrameOfTheOpeningLeavesAWayOut) {
    for (int frames = 0; frames < 6; ++frames) {
        KVO_System::GlobalCommand()->StartGameFirst("VelkorTrial", Color::White());
        m_game.RunFrames(frames);
        m_game.Tap(Vec2(375, 1320));
        m_game.Wait(1);
        // Depending on the frame, the tap may or may not have closed the window. Either way
        // nothing may stay behind that blocks input.
        if (Window().IsOpen()) Tap("Close");
        EXPECT_FALSE(Window().IsOpen() || KVO_System::UICommon()->CollisionBlock()->IsActive()) << frames;
    }
}

TEST_F(StageSelectTest, EveryFreeBattleOptionCountsInTheCost) {
    Data().GetFlag("PRM_FLAG_IS_FREE_BATTLE")->SetValue(true);
    // A reference, so that each check below sees the settings as the latest slide or tap left
    // them.
    const auto& settings = Play().FreeBattle();
    Play().ResetStageData();
    OpenFreeBattle("TXT_TTT_DIFFICULTY");
    EXPECT_EQ(settings.m_credit, 60) << "(1 + 0.5) / (0.5 + 1) of 60";
    Slide("Level", 1);
    Slide("Wins", 0.5f);
    Slide("Losses", 0);
    Tap("FirstTurn/No");
    EXPECT_EQ(settings.m_level, 7);
    // The level sets the base of 180, and the rates scale it: 180 * 2.25 / 1.25 = 324. The
    // experience is half of the credit.
    EXPECT_EQ(settings.m_credit, 324) << "(0.25 + 1 + 1) / (0.25 + 1) of 180";
    EXPECT_EQ(settings.m_exp, 162);
    EXPECT_EQ(TextAt("Cost"), "Stamina 18");
    Tap("ChangeTurn/Yes");
    EXPECT_EQ(settings.m_credit, 306) << "alternating replaces the rate for moving second";

    Tap("Close");
    Play().ResetStageData();
    OpenFreeBattle("TXT_TTT_DIFFICULTY");
    EXPECT_EQ(TextAt("Level/Value"), "1");
    EXPECT_EQ(settings.m_credit, 60);
    Tap("FirstTurn/No");
    EXPECT_FALSE(settings.m_isFirstTurn);
}

TEST_F(StageSelectTest, AnItemOpensTheEighthLevelOnlyOfTheGamesThatNameIt) {
    Data().GetFlag("PRM_FLAG_IS_FREE_BATTLE")->SetValue(true);
    Item("TOOL_1").SetCount(1);
    Play().ResetStageData();
    for (const auto& [game, top] : {std::pair{"TXT_PL_DIFFICULTY", 8}, {"TXT_TTT_DIFFICULTY", 7}}) {
        OpenFreeBattle(game);
        Slide("Level", 1);
        EXPECT_EQ(Play().FreeBattle().m_param->m_level, top) << game;
        Tap("Close");
    }
}

TEST_F(StageSelectTest, LayoutsWrapAndLastUntilTheCardCountChanges) {
    Data().GetFlag("PRM_FLAG_IS_FREE_BATTLE")->SetValue(true);
    Play().ResetStageData();
    OpenFreeBattle("TXT_PL_DIFFICULTY");
    EXPECT_FALSE(m_game.CanTap("Wins"));
    Slide("Cards", 0.4f);
    EXPECT_EQ(TextAt("Cards/Value"), "12");
    Tap("Layout/Left");
    EXPECT_EQ(TextAt("Layout/Value"), "2,4,4,2,");
    Tap("Close");
    // Nothing is reset between closing and reopening, so the index can only have come from the
    // kept settings.
    OpenFreeBattle("TXT_PL_DIFFICULTY");
    EXPECT_EQ(Play().FreeBattle().m_cardPositionIndex, 2);
    Tap("Layout/Right");
    EXPECT_EQ(TextAt("Layout/Value"), "4,4,4,");
    Tap("Layout/Right");
    // The layout is moved on once more before the count changes, and the row sums follow the
    // count: 4+4+4 is 12 cards, 4+4 is 8.
    Slide("Cards", 0);
    EXPECT_EQ(TextAt("Layout/Value"), "4,4,");
}

}  // namespace
