/*
 * Plays the home screen as a user would: monologues in the balloon, the stage list behind the run
 * buttons, and the choice of a runner. The fixture boots into Home, and tests mostly tap buttons
 * by name, wait, and look at what is shown or can be tapped. Monologues depend on elapsed time, so
 * the lengths of the waits matter. HomeWithGuestTest swaps in a table with a time-limited runner,
 * for the paths that go through an advert.
 */
#include "framework/adverts/KVO_Advertise.h"
#include "framework/effects/KVO_SystemFilter.h"
#include "framework/localization/KVO_Localize.h"
#include "framework/tables/KVO_Parameter.h"
#include "framework/userdata/KVO_LocalDataManager.h"
#include "meta/home/KVO_Home.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "support/PlayTest.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"
#include "ui/windows/KVO_UICharaChangePopup.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"

namespace {

// A tap here hits no button and moves the monologue on.
const Vec2 kScenery(200, 560);

class HomeTest : public PlayTest {
protected:
    void SetUp() override {
        // The runner's scene is only somewhere to come back from.
        WriteAsset("scenes/Velkor.yaml", "- {name: Velkor, KVO_Scene: {}}");
        Boot();
        Enter("Home");
    }

    static KVO_UICommon& Shared() { return *KVO_System::UICommon(); }

    // The text is looked up in the language in use at the time of the call, so the check still
    // works after a Language command.
    bool Muses(int a_pose) {
        return m_game.Shows(KVO_System::Localize()->GetText("TXT_HOME_MONOLOGUE_SORUNA_" + std::to_string(a_pose)));
    }
    // Joins the names of the lit buttons. Comparing the result with "Hard" also proves the others
    // dark, since two lit ones would give "NormalHard".
    static std::string LitButtons() {
        std::string lit;
        for (const char* name : {"Tutorial", "Normal", "Hard"}) {
            if (TheWorld().FindNode("Shelf")->FindChild(name)->FindNearest("Lit")->IsActive()) lit += name;
        }
        return lit;
    }
    // Picks a runner and confirms. For a time-limited one this ends at the question about the
    // advert, which the caller has to answer.
    void Choose(int a_runner) {
        m_game.TapWhenReady("ChangeRunner");
        m_game.Wait(1);
        Shared().CharaChangePopup()->SetItemButton(a_runner);
        m_game.TapWhenReady("Decide");
        m_game.Wait(2);
    }
};

/// No runner of the shipped game is time-limited.
class HomeWithGuestTest : public HomeTest {
protected:
    static constexpr int kGuest = 1;

    // Written in the constructor, which runs before SetUp, so the table is in place when the game
    // boots. The guest's id must match kGuest.
    HomeWithGuestTest() { WriteAsset("tables/Chara.yaml", "list: [{id: 0}, {id: 1, enabled: 2}]"); }
};

TEST_F(HomeTest, MonologuesMoveOnWithTimeOrATapAndStartOverAfterTheRecords) {
    // A pose stays at least 6.6 s, so at 6.4 s the first must still be showing.
    m_game.Wait(6.4);
    EXPECT_TRUE(Muses(0));
    m_game.WaitUntil([&] { return Muses(1); }, "the second monologue", 5);
    m_game.Wait(1);
    m_game.Tap(kScenery);
    // Only about three seconds have passed since pose 1 appeared, so it is the tap and not the
    // timer that brings pose 2.
    m_game.Wait(2);
    EXPECT_TRUE(Muses(2));

    for (int round = 0; round < 2; ++round) {
        m_game.Tap("Records");
        // Ten seconds is longer than a pose may need, so a monologue that kept running behind the
        // panel would show up here.
        m_game.Wait(10);
        EXPECT_TRUE(m_game.Shows("Play time"));
        EXPECT_FALSE(Muses(0) || Muses(1) || Muses(2) || Muses(3));
        m_game.Tap("Records");
        m_game.Wait(6.4);
        EXPECT_TRUE(Muses(0));
    }
}

TEST_F(HomeTest, AChangeOfLanguageRetellsHerMonologueWhileTheBalloonSaysIt) {
    const KVO_UIBalloon& balloon = *Shared().Balloon();
    // Each pose stays at least 6.6 s, so all of this happens in the first.
    m_game.Wait(1);
    ASSERT_TRUE(Muses(0));
    const std::string english = balloon.Message();
    m_game.Command("Language JPN");
    m_game.Wait(1);
    EXPECT_TRUE(Muses(0)) << balloon.Message();
    EXPECT_FALSE(m_game.Shows(english));

    // Closed by the records panel, the balloon stays closed.
    m_game.Tap("Records");
    m_game.Wait(1);
    m_game.Command("Language INT");
    m_game.Wait(1);
    EXPECT_FALSE(balloon.IsPlaying());
    m_game.Tap("Records");
    m_game.Wait(1);
    EXPECT_TRUE(Muses(0));

    // A scenario's page is not hers to retell.
    KVO_System::ScenarioManager()->Play(2, 0);
    m_game.Wait(2);
    const std::string page = balloon.Message();
    // The language is INT again, so this proves that the balloon has gone from her monologue to
    // the scenario. Without it the last check could pass on the wrong text.
    ASSERT_NE(page, english);
    m_game.Command("Language JPN");
    m_game.Wait(1);
    EXPECT_EQ(balloon.Message(), page);
}

TEST_F(HomeTest, MonologuesLeaveAScenarioAlone) {
    KVO_System::ScenarioManager()->Play(2, 0);
    // Long enough for several poses to pass, yet the scenario's page must still be there.
    // Afterwards pose 1 comes next, so the poses did not run on meanwhile.
    m_game.Wait(25);
    EXPECT_TRUE(m_game.Shows("Last night's storm"));
    m_game.TapWhenReady("Skip");
    m_game.WaitUntil([&] { return Muses(1); }, "the next monologue", 5);
}

TEST_F(HomeTest, RunButtonsWorkAsTabsOfTheStageList) {
    m_game.Tap("Normal");
    // Tapped with no pause after Normal, this must be ignored, which is why Normal alone is lit.
    m_game.Tap("Hard");
    m_game.Wait(1);
    EXPECT_EQ(LitButtons(), "Normal");

    m_game.Tap("Hard");
    m_game.Wait(2);
    EXPECT_EQ(LitButtons(), "Hard");
    EXPECT_TRUE(Shared().DifficultySelect()->IsOpen());

    // A tap on the tab already lit closes the list, while a tap on another one, as above, switches
    // to it.
    m_game.Tap("Hard");
    m_game.Wait(1);
    EXPECT_EQ(LitButtons(), "");
    EXPECT_FALSE(Shared().DifficultySelect()->IsOpen());
    EXPECT_TRUE(m_game.CanTap("Records"));
}

TEST_F(HomeTest, AfterARunTheListReopensOrElseTheScreenIsFree) {
    const auto& stages = KVO_System::Parameter()->Stage();
    const auto* hard = &*std::ranges::find(stages, "VelkorHard", &KVO_List_StageParam::m_gametype);
    // The cast gives both entries the same pointer type, which the braced list needs. A null stage
    // stands for coming home without a run to return to.
    for (const KVO_List_StageParam* stage : {hard, static_cast<const KVO_List_StageParam*>(nullptr)}) {
        Enter("Velkor");
        EXPECT_EQ(TheWorld().FindNode("Shelf"), nullptr);
        // Set after entering Velkor and before going Home, because the home screen decides from it
        // whether to reopen the list.
        KVO_System::LocalData()->SetCurrentStageParam(stage);
        Enter("Home");
        m_game.Wait(1);
        EXPECT_EQ(LitButtons(), stage ? "Hard" : "");
        EXPECT_EQ(Shared().DifficultySelect()->IsOpen(), stage != nullptr);
        EXPECT_EQ(m_game.CanTap("Records"), stage == nullptr);
    }
}

/// The shop sells the serious switch, and the manual says where it shows: on the cleared normal and hard stages.
TEST_F(HomeTest, TheSeriousSwitchShowsOnClearedNormalAndHardStagesWithoutACost) {
    KVO_System::UserData()->GetInventory("PRM_INV_TOOL_1")->SetCount(1);
    const struct {
        const char* button;
        const char* firstStageCleared;
        // The tutorial's flag is set like the others, so a missing switch there comes from the
        // course and not from an uncleared stage.
        bool isOffered;
    } kCourses[] = {
        {"Tutorial", "PRM_FLAG_IS_VELKORTUTORIAL_CLEAR_1", false},
        {"Normal", "PRM_FLAG_IS_VELKOR_CLEAR_11", true},
        {"Hard", "PRM_FLAG_IS_VELKORHARD_CLEAR_21", true},
    };
    for (const auto& course : kCourses) {
        KVO_System::UserData()->GetFlag(course.firstStageCleared)->SetValueInt(2);
        m_game.Tap(course.button);
        m_game.Wait(1.5);
        EXPECT_EQ(m_game.CanTap("SeriousOff"), course.isOffered) << course.button;
        // No run spends stamina, so no row tells a cost.
        EXPECT_FALSE(m_game.Shows("Stamina")) << course.button;
    }
}

TEST_F(HomeTest, AChosenRunnerTakesTheStage) {
    Choose(1);
    EXPECT_EQ(Value("PRM_INT_CHARA_INDEX"), 1);
    EXPECT_NE(TheWorld().FindNode("CHR_CHARA_1"), nullptr);
    // The old runner's node has to be gone, not just hidden.
    EXPECT_EQ(TheWorld().FindNode("CHR_CHARA_0"), nullptr);
    EXPECT_FALSE(KVO_System::SystemFilter()->IsActive());
}

TEST_F(HomeWithGuestTest, AGuestRunnerNeedsAnAdvert) {
    Choose(kGuest);
    m_game.TapWhenReady("No");
    m_game.Wait(1.5);
    EXPECT_TRUE(Shared().CharaChangePopup()->IsOpen());
    // After No the chooser comes back with the guest still selected, so Decide can be tapped again
    // without picking her anew.
    EXPECT_EQ(Shared().CharaChangePopup()->GetSelectedId(), kGuest);
    EXPECT_EQ(Value("PRM_INT_CHARA_INDEX"), 0);

    KVO_System::Ad()->Admob()->ReportRewardLoaded(true);
    m_game.TapWhenReady("Decide");
    m_game.TapWhenReady("Yes");
    // The condition reports the reward itself, again on each poll, until the guest's node appears.
    m_game.WaitUntil(
        [] {
            KVO_System::Ad()->Admob()->ReportRewardEarned(true);
            return TheWorld().FindNode("CHR_CHARA_1") != nullptr;
        },
        "the guest");
    m_game.WaitScene("Home");
    EXPECT_TRUE(m_game.CanTap("Records"));
}

TEST_F(HomeWithGuestTest, NoToRenewingAnExpiredGuestKeepsTheScreenBlockedUntilTheChooserIsOpen) {
    const KVO_UIWindow* chooser = Shared().CharaChangePopup();
    const auto isBlocked = [] { return Shared().CollisionBlock()->IsActive(); };
    // Setting the index directly makes the guest the current runner without an advert, so no valid
    // period has been granted and Decide leads to the question about renewing.
    m_game.Command(fmt::format("SetInt PRM_INT_CHARA_INDEX {}", kGuest));
    m_game.TapWhenReady("Normal");
    m_game.TapWhenReady("Decide");
    m_game.TapWhenReady("No");
    // The wait ends at whichever comes first, the open chooser or a released block. If the block
    // were lifted too early, even briefly, the check below would see a closed chooser and fail.
    m_game.WaitUntil([&] { return chooser->IsOpen() || !isBlocked(); }, "the chooser");
    EXPECT_TRUE(chooser->IsOpen() && isBlocked());

    m_game.Wait(1);
    // A tap outside the chooser closes it. That must release the block and leave the guest as the
    // current runner.
    m_game.Tap(Vec2(375, 60));
    m_game.WaitUntil([&] { return !chooser->IsOpen(); }, "the chooser's closing");
    m_game.Wait(1);
    EXPECT_FALSE(isBlocked());
    EXPECT_TRUE(m_game.CanTap("Records"));
    EXPECT_EQ(Value("PRM_INT_CHARA_INDEX"), kGuest);
}

TEST_F(HomeTest, EveryRunnerHasAMonologueForEveryPose) {
    for (int runner = 0; runner < std::ssize(KVO_System::Parameter()->Chara()); ++runner) {
        m_game.Command(fmt::format("SetInt PRM_INT_CHARA_INDEX {}", runner));
        Enter("Home");
        EXPECT_NE(TheWorld().FindNode(fmt::format("CHR_CHARA_{}", runner)), nullptr);
        // A missing text is an error in the log.
        for (int pose = 0; pose < 8; ++pose) {
            // Eight waits of 0.8 s make 6.4 s, less than one pose lasts, so the taps and not the
            // timer step through the texts.
            m_game.Wait(0.8);
            m_game.Tap(kScenery);
        }
    }
}

}  // namespace
