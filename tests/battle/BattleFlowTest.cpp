/*
 * Drives the battle through its state table and checks where animations, clicks, waits, buttons
 * and results lead. A test either writes its own table with UseFlow or enters the title scene with
 * the stock one, then changes state and lets game time pass. The stage, the mode, the score and
 * the input switch outlive a change of state, so later steps often rest on earlier ones.
 */
#include "battle/scene/Ombrist.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/tables/LMQ_List_StageParam.h"
#include "battle/ui/UIPopup.h"
#include "engine/input/PointerRouter.h"
#include "support/ArenaTest.h"

namespace {

class BattleFlowTest : public ArenaTest {
protected:
    BattleFlowTest() : ArenaTest("battle_stages") {}

    /// Puts the states beside the few that the code asks for.
    void UseFlow(const std::string& a_states) {
        WriteAsset("tables/battle/BattleFlow.yaml", R"(
m_list:
  - [Title, {m_uiTriggerName: Title}]
  - [MainMenuOut, {}]
  - [InGame, {m_isGameStart: true}]
  - [A, {}]
  - [B, {}]
  - [C, {}]
  - [Won, {}]
  - [Lost, {}]
)" + a_states);
        EnterTitle();
    }
    // Waits in game time and returns whatever state that led to, which need not be the one asked
    // for.
    std::string StateAfter(const std::string& a_state, double a_seconds) {
        System::State()->ChangeState(a_state);
        m_game.Wait(a_seconds);
        return FlowState();
    }
};

TEST_F(BattleFlowTest, TheEndOfTheHudAnimationLeadsOnByModeAndOutcome) {
    UseFlow(R"(
  - [FinishBattle, {}]
  - - Fork
    - {m_uiTriggerName: MainMenuOut, m_changeStateUIEndStoryMode: A, m_changeStateUIEndFreeMode: B,
       m_changeStateUIEndBattleMode: C, m_changeStateUIEndBattleWin: Won, m_changeStateUIEndBattleLose: Lost,
       m_changeStateWaitTimeName: Title, m_charaStateWaitTimeValue: 1.5}
)");
    // Two seconds is past the 1.5 of the wait, so its target Title would show if the wait were
    // tried.
    EXPECT_EQ(StateAfter("Fork", 2), "Fork") << "with no mode chosen it stays, and the wait is not tried";
    for (const auto& [mode, target] : {std::pair{0, "A"}, {1, "B"}, {2, "C"}}) {
        Battle().OnButtonMainMenu(mode);
        // Nothing happens while the animation still runs; a second later it has ended.
        EXPECT_EQ(StateAfter("Fork", 0.1), "Fork");
        m_game.Wait(1);
        EXPECT_EQ(FlowState(), target);
    }
    Chara* enemy = TheWorld().FindAll<Chara>(Search::IncludeInactive).back();
    ASSERT_NE(enemy, &Player());
    for (const auto& [loser, target] : {std::pair{enemy, "Won"}, {&Player(), "Lost"}}) {
        // A result counts only while a game runs, so each round enters InGame first. Mode 2 was
        // chosen last, yet the outcome decides and not that mode's C.
        System::State()->ChangeState("InGame");
        System::FinishBattle(loser);
        EXPECT_EQ(StateAfter("Fork", 1), target);
    }
}

TEST_F(BattleFlowTest, AClickOrAWaitLeadsOnAndAnUnknownStateChangesNothing) {
    UseFlow("  - [Idle, {m_changeStateClickDisplay: A, m_changeStateWaitTimeName: B, m_charaStateWaitTimeValue: 1}]");
    EXPECT_EQ(StateAfter("Idle", 0.9), "Idle");
    m_game.Wait(0.2);
    EXPECT_EQ(FlowState(), "B");
    // This state has no target for a click, and the click must not be kept for the next state that
    // has one.
    Battle().OnClickDisplay();
    m_game.RunFrames();
    EXPECT_EQ(StateAfter("Idle", 0.1), "Idle") << "a click lasts one frame";
    Battle().OnClickDisplay();
    m_game.RunFrames();
    // The unknown name leaves the flow in A, where the click has just led.
    EXPECT_EQ(StateAfter("Nowhere", 0), "A");
}

TEST_F(BattleFlowTest, ButtonsThatLeadNowhereLeaveTheInputOn) {
    UseFlow("  - [Linked, {m_nextState: Busy}]\n  - [Busy, {m_isEnableUIButton: false}]");
    for (const char* button : {"OnButtonNext", "OnButtonBack", "OnButtonNextStage"}) {
        // Nothing is linked to these buttons in this state, so no later state would turn the input
        // on again if they switched it off.
        ASSERT_TRUE(Battle().Call(button));
        EXPECT_TRUE(PointerRouter::Shared().IsEnabled()) << button;
    }
    Battle().OnButtonStartStage(71);
    // Goes from stage 71 to 72 and must leave the input on as well.
    Battle().OnButtonNextStage();
    EXPECT_EQ(System::StageParam()->id, 72);
    EXPECT_TRUE(PointerRouter::Shared().IsEnabled());

    System::State()->ChangeState("Linked");
    Battle().OnButtonNext();
    // Here the button does lead on, and the state it reaches turns the input off.
    EXPECT_FALSE(PointerRouter::Shared().IsEnabled());
    Enter("Title");
    EXPECT_TRUE(PointerRouter::Shared().IsEnabled()) << "leaving the battle gives the input back";
}

TEST_F(BattleFlowTest, UnlocksAreSavedAndAnnouncedOnceBeforeTheRestOfTheEntry) {
    UseFlow("  - [Unlock, {m_isCheckFlagCondition: true, m_timeScale: 2}]");
    System::State()->ChangeState("Unlock");
    m_game.Wait(1);
    // The popup holds back the rest of the entry: the unlock is saved already, but the time scale
    // stays at 1 until the popup is closed.
    EXPECT_TRUE(m_game.Shows("Seven"));
    EXPECT_EQ(Saved("TEST_UNLOCK_3"), 1);
    EXPECT_EQ(Clock::TimeScale(), 1);
    m_game.TapWhenReady("BattlePopup/Ok");
    m_game.Wait(1);
    // No second popup follows for the same unlock, and the entry is finished.
    EXPECT_FALSE(KVO_System::UICommonPopup()->IsActive());
    EXPECT_EQ(Clock::TimeScale(), 2);
}

TEST_F(BattleFlowTest, AGameEndsOnceAndOnlyAWonStageIsBooked) {
    EnterTitle();
    Chara* enemy = TheWorld().FindAll<Chara>(Search::IncludeInactive).back();
    Battle().OnButtonStartStage(71);
    System::AddScore(300);
    // The stage is chosen, but InGame was never entered, so none of these four may change the
    // state.
    System::FinishBattle(enemy);
    System::StageClear();
    System::GameSet();
    System::Retry();
    EXPECT_EQ(FlowState(), "Title") << "no game is running";

    System::State()->ChangeState("InGame");
    System::FinishBattle(&Player());
    // The first result stands: a second one in the same game changes neither the loser nor what is
    // saved.
    System::FinishBattle(enemy);
    EXPECT_EQ(System::LoserChara(), &Player());
    EXPECT_EQ(Value("STAGE_ITEM_71"), 0);

    // Entering InGame again starts a new game, which can have its own result. The win books the
    // stage and its score and also sets the entry of the stage after it.
    System::State()->ChangeState("InGame");
    System::FinishBattle(enemy);
    EXPECT_EQ(System::WinnerChara(), &Player());
    EXPECT_EQ(Value("STAGE_ITEM_71"), 4);
    EXPECT_EQ(Value("STAGE_ITEM_72"), 1);
    EXPECT_EQ(Value("STAGE_SCORE_71"), 300);

    // This stage has no saved entries.
    Battle().OnButtonStartStage(73);
    System::State()->ChangeState("InGame");
    // Ending the game must lead on and log no error even when there is nothing saved to look up.
    System::GameSet();
    EXPECT_EQ(FlowState(), "GameSet");
    m_game.ThrowLoggedErrors();
}

TEST_F(BattleFlowTest, AMissIsPlayedAgainAndEndingInPlaceLiftsThePause) {
    StartBattle();
    System::Retry();
    EXPECT_EQ(FlowState(), "Miss");
    WaitFlow("InGame");
    // The balloons are there before the end, so their absence afterwards shows that they were
    // cleared.
    ASSERT_NE(Battle().FirstBalloon(), nullptr);

    Battle().TimeManager()->RequestStartControlType(LQM::LQM_TimeManager::ControlType::PauseMenu);
    Battle().Call("CoEndGame", "Title");
    m_game.RunFrames();
    // Both must be off while the ending runs; one that is still on fails the check.
    EXPECT_FALSE(Player().IsEnabled() || PointerRouter::Shared().IsEnabled());
    m_game.Wait(0.5);
    EXPECT_EQ(FlowState(), "Title");
    EXPECT_EQ(Battle().FirstBalloon(), nullptr);
    // The pause was never ended by itself, so the ending has to give back both the player and the
    // input.
    EXPECT_TRUE(Player().IsEnabled() && PointerRouter::Shared().IsEnabled());
    EXPECT_EQ(KVO_System::Fade()->MaskColor().a, 0);
}

TEST_F(BattleFlowTest, TheStageSceneEntersWhereItsTypeSays) {
    using Type = LQM::Ombrist::Type;
    EnterTitle();
    Battle().OnButtonStartStage(71);
    const std::pair<Type, const char*> cases[] = {{Type::Title, "Title"},
                                                  {Type::ModeSelect, "StageSelectIn"},
                                                  {Type::Continue, "Ready"},
                                                  {Type::NextStage, "Ready"},
                                                  {Type::NextStage, "StageSelectIn"}};
    // The order matters, as the stage carries over: the first NextStage moves from 71 to 72, and
    // the second finds nowhere to go, so it opens the stage selection and keeps 72.
    for (const auto& [type, state] : cases) {
        LQM::Ombrist::GotoScene(type);
        m_game.WaitScene("Ombrist");
        EXPECT_EQ(FlowState(), state);
    }
    EXPECT_EQ(System::StageParam()->id, 72);
}

TEST_F(BattleFlowTest, TheStageListHoldsTheModesStagesThatPassTheFilters) {
    WriteAsset("scenes/Stages.yaml", R"(
- name: Stages
  Ombrist: {}
  children:
    - {name: List, use: UIList}
    - {name: Heading, Label: {}}
    - use: Battle
      override:
        BattleSystem:
          OmbristSystem: {m_uiStageSelectGrid: List/Rows, m_uiStageSelectScrollRect: List/View, m_uiStageSelectTitleText: Stages/Heading}
)");
    Enter("Stages");
    // The nodes are found by the names that the override hands to the battle, so the two have to
    // agree.
    const Node* rows = TheWorld().FindNode("List")->FindNearest("Rows");
    Battle().SetMainMenuId(2);
    // Each round fills the list anew: the rows number 2, 3 and 4 and do not add up.
    for (const auto& [chara, difficulty, count] : {std::tuple{1, 0, 2U}, {2, 0, 3U}, {2, 1, 4U}}) {
        System::SetSelectedCharaId(chara);
        System::SetSelectedDifficulty(difficulty);
        Battle().SetupStageSelect();
        m_game.RunFrames();
        Battle().InitStageSelectScrollViewPosition();
        EXPECT_EQ(rows->Children().size(), count);
    }
    // The whole subtitle has to match: a first line of OK, then two names made of letters only.
    EXPECT_THAT(Battle().GetStageSubtitle(71), testing::MatchesRegex("OK\n[A-Za-z]+ vs. [A-Za-z]+"));
}

}  // namespace
