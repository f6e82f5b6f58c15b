/*
 * Plays whole rounds through the real interface: choosing a stage from the list, clearing or
 * failing it, and going on, restarting or heading home. Commands start and end the rounds, while
 * taps answer the popups and the header, so the tests follow the same waits and blocks as a
 * player. Progress is read from user data in memory through ClearState and Value, and from the
 * store through Saved where it matters whether a save has happened.
 */
#include <filesystem>

#include "engine/graphics/Image.h"
#include "engine/graphics/Screen.h"
#include "engine/services/Desktop.h"
#include "engine/services/Folders.h"
#include "framework/adverts/KVO_AdMob.h"
#include "framework/adverts/KVO_Advertise.h"
#include "framework/flows/FlowTest.h"
#include "framework/sound/KVO_SoundManager.h"
#include "ui/windows/KVO_UICommonGameMenuPopupWindow.h"
#include "ui/windows/KVO_UICommonRulePopupWindow.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"

namespace {

class PlayFlowTest : public FlowTest {
protected:
    static KVO_UIStageSelectWindow* Stages() { return Shared().DifficultySelect(); }
    static KVO_UIHeader& Header() { return *Shared().Header(); }
    // Builds the flag's name from a stem, so "PRM_FLAG_IS_TRIAL" reads
    // PRM_FLAG_IS_TRIAL_CLEAR_901. The value is the one in memory, which may not be saved yet: 0
    // for no clear, 1 for a clear by chance and 2 for a real one.
    static int ClearState(const std::string& a_stem) { return Data().GetFlag(a_stem + "_CLEAR_901")->GetValueInt(); }
    static void OfferTrials() { Commands().StartGameFirst("VelkorTrial", Color::White()); }

    // Ends the round and waits for the restart button, which appears at the end of the flow.
    // Before that, the header has nothing to tap.
    void Finish(const std::string& a_command) {
        m_game.Command(a_command);
        m_game.WaitUntil([] { return Header().UIRestartButton()->GetNode()->IsActive(); }, "the header", 15);
    }
    // Taps through the scenario until a scene change begins or home has been left, so that no tap
    // lands in the next scene. Ten taps at most keep a stuck scenario from looping for ever.
    void ReadScenario() {
        m_game.WaitUntil([&] { return m_game.Shows("Off we go"); }, "the scenario", 3);
        // The fade must be fully clear by now, or the scenario would be playing behind it.
        EXPECT_EQ(KVO_System::Fade()->MaskColor().a, 0);
        for (int taps = 0; taps < 10 && !Scenes().IsBusy() && TheWorld().ActiveSceneName() == "Home"; ++taps) {
            m_game.Tap(Vec2(375, 600));
            m_game.Wait(0.3);
        }
    }
};

TEST_F(PlayFlowTest, ARunButtonOpensSwapsAndClosesTheStageList) {
    m_game.Command("GameStart Velkor");
    WaitOpen(Stages());
    // The list is already open for another name, so it changes its content and stays open. The
    // same name a second time closes it. The waits leave time for the window to finish moving
    // before its state is read.
    m_game.Command("GameStart VelkorHard");
    m_game.Wait(1.5);
    EXPECT_TRUE(Stages()->IsOpen() && IsBlocked());
    EXPECT_EQ(Stages()->GetBackTitleWindowColor(), (Color{1, 0.5f, 0.5f, 1}));
    m_game.Command("GameStart VelkorHard");
    m_game.Wait(1.5);
    EXPECT_FALSE(Stages()->IsOpen() || IsBlocked());

    m_game.Command("GameStart VelkorTutorial");
    Answer(Stages(), 1);
    EXPECT_FALSE(IsBlocked() || Scenes().IsBusy());
    EXPECT_TRUE(Preferences::Instance().Saved().empty());
}

TEST_F(PlayFlowTest, ClearingAStageUnlocksTheNextAndTheLastLeadsHome) {
    OfferTrials();
    // The second row is still locked, so deciding on it brings a notice instead of a stage. After
    // the notice the list comes back with that row still selected.
    Choose(Stages(), 1);
    WaitOpen(Shared().CommonPopup());
    EXPECT_TRUE(m_game.Shows("Clear the first"));
    Answer(kYes);
    WaitOpen(Stages());
    EXPECT_EQ(Stages()->GetSelectedIndex(), 1);
    EXPECT_TRUE(Preferences::Instance().Saved().empty());

    Choose(Stages(), 0);
    m_game.WaitScene("Velkor");
    EXPECT_TRUE(IsBlocked());
    Finish("GameClear");
    EXPECT_TRUE(Commands().IsSuccessPose() && Play().IsInitialStageClear());
    EXPECT_EQ(ClearState("PRM_FLAG_IS_TRIAL"), 2);
    EXPECT_EQ(Saved("PRM_FLAG_IS_TRIAL_CLEAR_901"), 0) << "saving is left to the scene";
    // The picture is encoded off the frame, and a share waits for it.
    const std::filesystem::path picture = Folders::Instance().m_cache / "ShareImage/TempImage.png";
    // Sent straight after the clear, before anything else has waited for the picture. The file
    // must be complete when the command is done, or loading it below would fail.
    m_game.Command("Share");
    EXPECT_EQ(Image::LoadPng(picture)->m_size, Screen::WindowSize());

    // With stage 901 cleared, the next one is 902. Both success marks have to be gone again, or
    // the new round would begin as already won.
    m_game.Command("NextStage");
    m_game.WaitScene("Velkor");
    EXPECT_EQ(Play().CurrentStageParam()->m_stagenum, 902);
    EXPECT_FALSE(Commands().IsSuccessGame() || Commands().IsSuccessPose());

    // The second clear brings a popup, and its yes opens the review link. The shared picture from
    // the first round is still at the head of the list of opened items.
    m_game.Command("GameClear");
    Answer(kYes);
    EXPECT_THAT(Desktop::Instance().Opened(), testing::ElementsAre(picture.string(), "https://example.org/review"));
    EXPECT_EQ(Value("PRM_FLAG_IS_REVIEW_POPUP"), 1);
    EXPECT_EQ(Value("PRM_INT_STAGE_CLEAR_NUM"), 2);
    // 902 is the last of the trial stages, so there is nothing to go on to and the command leads
    // home.
    m_game.Command("NextStage");
    m_game.WaitScene("Home");
}

TEST_F(PlayFlowTest, AnExpiredCharacterNeedsAnAdvertAndTheScenarioIsThenSeen) {
    // Unlocks the second row without playing the first, so that the character is the only thing in
    // the way.
    m_game.Command("ReleaseFlagCondition");
    m_game.Command("SetInt PRM_INT_CHARA_INDEX 1");
    OfferTrials();
    Choose(Stages(), 1);
    Answer(kYes);
    Answer(kYes);  // No advert could be loaded.
    m_game.Wait(1);
    EXPECT_FALSE(IsBlocked() || Scenes().IsBusy());

    // Reported before the stage is chosen again, so that this time the yes finds an advert with
    // its reward earned, and the flow goes on into the scenario.
    KVO_System::Ad()->Admob()->ReportRewardLoaded(true);
    KVO_System::Ad()->Admob()->ReportRewardEarned(true);
    OfferTrials();
    Choose(Stages(), 1);
    Answer(kYes);
    ReadScenario();
    m_game.WaitScene("Velkor");
    EXPECT_EQ(Play().CurrentStageParam()->m_stagenum, 902);
    // The pattern accepts 09:50 to 09:59, which is a ten-minute allowance with the time for the
    // scenario and the scene change already taken off.
    EXPECT_THAT(Commands().GetCurrentCharaValidTimeStr(1), testing::MatchesRegex(R"(\(09:5. left\))"));
}

TEST_F(PlayFlowTest, AfterAFailureTheHeaderRestartsOrGoesHome) {
    Enter("Velkor");
    Finish("GameOver");
    // Reads the store and not memory: a failure has been saved by the time the header appears,
    // whereas after a clear the saving is left to the scene.
    EXPECT_EQ(Saved("PRM_INT_ADCOUNTER"), 3);
    EXPECT_TRUE(IsBlocked());
    EXPECT_FALSE(Header().UINextStageButton()->GetNode()->IsActive());
    TapHeader(Header().UIRestartButton());
    m_game.WaitScene("Velkor");
    EXPECT_FALSE(IsBlocked());

    Finish("GameOver");
    TapHeader(Header().UIGiveupButton());
    // A no closes the popup but leaves the finished round as it was, still blocked, so the same
    // button can be tapped once more.
    Answer(kNo);
    EXPECT_TRUE(IsBlocked() && !Scenes().IsBusy());
    TapHeader(Header().UIGiveupButton());
    Answer(kYes);
    m_game.WaitScene("Home");
    EXPECT_FALSE(IsBlocked());
}

TEST_F(PlayFlowTest, ATableGameNeverPlaysOrBooksARunnerStage) {
    Enter("Velkor");
    // Switched on in the runner so that entering the table game has something to clear.
    Play().SetHonkiSwitch(true);
    Enter("Parlour");
    EXPECT_FALSE(Play().IsHonkiSwitch());
    Finish("GameClear");
    EXPECT_EQ(ClearState("PRM_FLAG_IS_PARLOUR"), 2);
    // The clear must be booked under the table game's own stem and leave the runner's trial flag
    // untouched.
    EXPECT_EQ(ClearState("PRM_FLAG_IS_TRIAL"), 0);
    TapHeader(Header().UIRestartButton());
    m_game.WaitScene("Parlour");
    EXPECT_FALSE(Commands().IsSuccessGame());
    m_game.Command("NextStage");
    m_game.WaitScene("Home");
    Enter("Velkor");
    EXPECT_EQ(Play().CurrentStageParam()->m_gametype, "VelkorTrial");
}

TEST_F(PlayFlowTest, AFreeBattleBooksNoStage) {
    Play().SetFreeBattle(true);
    Enter("Parlour");
    Finish("GameClear");
    EXPECT_EQ(ClearState("PRM_FLAG_IS_PARLOUR") + Value("PRM_INT_STAGE_CLEAR_NUM"), 0);
    // The clear still counts in the overall total, so the round did end as a win and only the
    // booking of a stage was left out.
    EXPECT_EQ(Data().GetClearCount(), 1);
}

TEST_F(PlayFlowTest, AnEndFlowEndsWithItsScene) {
    Enter("Parlour");
    m_game.Command("GameClear");
    Enter("Porch");
    // Long enough for the abandoned flow to have brought up its buttons or music if leaving the
    // scene had not ended it.
    m_game.Wait(8);
    EXPECT_FALSE(Header().UINextStageButton()->GetNode()->IsActive());
    EXPECT_EQ(KVO_System::Sound()->CurrentBGM(), "");
}

TEST_F(PlayFlowTest, AClearByChanceNeedsAYesAndNeverLowersARealClear) {
    Enter("Parlour");
    m_game.Command("GameCheatClear");
    Answer(kNo);
    EXPECT_FALSE(Commands().IsSuccessGame() || IsBlocked());

    // The order is the point. A clear by chance gives 1, a real one raises it to 2, and another by
    // chance leaves it at 2. The number of cleared stages stays at 1 throughout, because it is the
    // same stage each time.
    for (const auto& [isByChance, state] : {std::pair{true, 1}, {false, 2}, {true, 2}}) {
        Enter("Parlour");
        m_game.Command(isByChance ? "GameCheatClear" : "GameClear");
        if (isByChance) Answer(kYes);
        EXPECT_EQ(ClearState("PRM_FLAG_IS_PARLOUR"), state);
        EXPECT_EQ(Value("PRM_INT_STAGE_CLEAR_NUM"), 1);
    }
}

TEST_F(PlayFlowTest, TheGameMenuLeadsToTheRulesAndHome) {
    Enter("Parlour");
    TapHeader(Header().UIGameMenuButton());
    m_game.TapWhenReady("Rules");
    WaitOpen(Shared().RulePopup());
    EXPECT_TRUE(m_game.Shows("Take turns"));
    Answer(Shared().RulePopup(), 0);
    EXPECT_FALSE(IsBlocked());

    m_game.Command("GameMenu");
    m_game.TapWhenReady("Giveup");
    Answer(kYes);
    m_game.WaitScene("Home");

    m_game.Command("GameRule");
    WaitOpen(Shared().RulePopup());
    EXPECT_FALSE(m_game.Shows("Take turns")) << "home has no rules";
}

TEST_F(PlayFlowTest, OkToTheWinningConditionIsNoYesToGivingUp) {
    Enter("Parlour");
    m_game.Command("GameWinningCondition TXT_PARLOUR_GOAL");
    Answer(kYes);
    m_game.Command("GameGiveup");
    WaitOpen(Shared().CommonPopup());
    // Both questions use the same popup, so this replaces the one about giving up while it is
    // open. The yes that follows must answer the new text and not start the way home. The command
    // has no argument this time and still shows the goal given before.
    m_game.Command("GameWinningCondition");
    EXPECT_TRUE(m_game.Shows("Win twice"));
    Answer(kYes);
    EXPECT_FALSE(Scenes().IsBusy());
}

}  // namespace
