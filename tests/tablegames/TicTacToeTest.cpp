/*
 * Plays tic-tac-toe matches through the screen and checks their course, the clear flags, the menu
 * button and her lines. Begin loads a scene and hands back its game; a bot or plain taps then make
 * the player's moves while m_game runs the frames, and the tests read the live board and the
 * counters. The player's marks are MARU and hers are BATSU. Whose turn it is gets read from the
 * cells' buttons, so the waits rely on those opening and shutting in step with the play. The test
 * of her lines reads the tables alone and starts no scene.
 */
#include "drive/bots/TicTacToeBot.h"
#include "framework/tables/FreeBattleRows.h"
#include "framework/tables/KVO_Parameter.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "support/CardGameTest.h"
#include "tablegames/tictactoe/KVO_TicTacToe.h"
#include "tablegames/tictactoe/KVO_TicTacToe_SignButton.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"
#include "ui/windows/KVO_UICommonRulePopupWindow.h"

using namespace testing;

namespace {

using Rules = TicTacToeRules;
using enum Rules::SignType;

class TicTacToeTest : public CardGameTest<KVO_TicTacToe> {
protected:
    void WaitForPlayersGo(const KVO_TicTacToe& a_game) {
        m_game.WaitUntil([&] { return IsPlayersGo(a_game); }, "the player's turn");
    }

    // One enabled cell is enough to make it the player's turn. The answer is false while every
    // cell is shut, as during her turn and before the first one.
    static bool IsPlayersGo(const KVO_TicTacToe& a_game) {
        for (int cell = 0; cell < Rules::kCellCount; ++cell) {
            if (a_game.SignButton(cell)->UIButton()->buttonEnabled()) return true;
        }
        return false;
    }

    /// Plays the match to its end, and tells whether it succeeded.
    bool PlayOut(const std::string& a_scene, TicTacToeBot::Aim a_aim) {
        const KVO_TicTacToe& game = Begin(a_scene);
        TicTacToeBot bot(game, a_aim);
        PlayUntil(bot, [&] { return game.IsGameOver(); });
        const KVO_List_TicTacToeParam& row = game.CurrentParam();
        // A row with a game count of 0 sets no limit of its own, so 100 stands in to catch a match
        // that goes on and on. With a count of 3 the total may not pass 3.
        EXPECT_LE(game.TotalGameCount(), row.m_gameCount != 0 ? row.m_gameCount : 100);
        // Success means that she stayed below her target; the player's own wins are not looked at.
        // With a losing count of 2, one win of hers still returns true and two return false.
        return game.EnemyWinNum() < row.m_losingCount;
    }

    // Aims at the cell's place on the screen without looking at its button, so that a test can
    // also tap a cell that must not react.
    void Tap(const KVO_TicTacToe& a_game, int a_cell) { m_game.Tap(PixelOf(a_game.SignButton(a_cell)->GetNode())); }
};

TEST_F(TicTacToeTest, AWonMatchOnEachDifficultyIsSavedAndLeadsHome) {
    for (const auto& [scene, stage] : {std::pair{"TicTacToe", "0"}, {"TicTacToeNormal", "1"}, {"TicTacToeHard", "2"}}) {
        // The bot may lose now and then, so each difficulty gets four attempts: the losses at
        // tries 1 to 3 pass the assertion, and a loss at 4 fails it.
        for (int tries = 1; !PlayOut(scene, TicTacToeBot::Aim::Win); ++tries) ASSERT_LT(tries, 4) << scene;
        m_game.TapWhenReady("NextSlot/Next");
        m_game.WaitScene("Home");
        EXPECT_NE(Saved(std::string("PRM_FLAG_TICTACTOE_CLEAR_") + stage), 0);
    }
}

TEST_F(TicTacToeTest, TheEasyMatchLastsThreeGamesAndAlternatesWhoOpens) {
    const KVO_TicTacToe& game = Begin("TicTacToe");
    EXPECT_TRUE(game.IsChangeTurn());
    EXPECT_EQ(game.SuccessConditionText(), "Play 3 games, and don’t let Soruna win 2 games!");
    std::vector<int> firstMarks;
    int games = 0;
    TicTacToeBot bot(game, TicTacToeBot::Aim::Win);
    PlayUntil(bot, [&] {
        // A new total alone is not enough, since the opening mark is what tells who began. The
        // game is noted when exactly one mark is on the board, and storing the total keeps later
        // frames of that game from adding it again.
        if (game.TotalGameCount() != games && Rules::CountFilled(game.LiveBoard()) == 1) {
            games = game.TotalGameCount();
            // Adds 1 when the single mark is the player's and 0 when it is hers, so 1, 0, 1 below
            // means player, Soruna, player.
            firstMarks.push_back(static_cast<int>(std::ranges::count(game.LiveBoard(), MARU)));
        }
        return game.IsGameOver();
    });
    EXPECT_EQ(game.TotalGameCount(), 3);
    EXPECT_THAT(firstMarks, ElementsAre(1, 0, 1));
    // Waited for, as the flag may follow the end of the match by some frames.
    m_game.WaitUntil([] { return Value("PRM_FLAG_TICTACTOE_CLEAR_0") != 0; }, "the clear");
}

TEST_F(TicTacToeTest, ALostMatchOffersAFreshBoard) {
    ASSERT_FALSE(PlayOut("TicTacToeNormal", TicTacToeBot::Aim::Lose));
    m_game.TapWhenReady("RestartSlot");
    m_game.TapWhenReady("Yes");
    // Looked up after the restart, because PlayOut keeps its reference to itself and the checks
    // are about the board that is there now.
    const KVO_TicTacToe& game = Find<KVO_TicTacToe>();
    EXPECT_EQ(game.LiveBoard(), Rules::Board{});
    EXPECT_EQ(game.EnemyWinNum(), 0);
    EXPECT_EQ(Value("PRM_FLAG_TICTACTOE_CLEAR_1"), 0);
}

TEST_F(TicTacToeTest, OnlyATapOnAFreeCellInThePlayersTurnCounts) {
    const KVO_TicTacToe& game = Begin("TicTacToe");
    // Comes before the player's turn has begun, so the board must still be empty when the turn
    // arrives.
    Tap(game, 4);
    WaitForPlayersGo(game);
    EXPECT_EQ(game.LiveBoard(), Rules::Board{});

    // Every cell, over and over, through the mark's motion and all of her turn.
    Tap(game, 4);
    // Goes on until both the player's mark and hers are down and the cells have opened again. The
    // condition is tested before each tap, so none is sent once the turn is back.
    for (int cell = 0; Rules::CountFilled(game.LiveBoard()) < 2 || !IsPlayersGo(game); cell = (cell + 1) % 9) {
        ASSERT_FALSE(KVO_System::UICommon()->Header()->UIGameMenuButton()->buttonEnabled());
        Tap(game, cell);
    }
    EXPECT_EQ(game.LiveBoard()[4], MARU);
    EXPECT_EQ(std::ranges::count(game.LiveBoard(), BATSU), 1);
    EXPECT_TRUE(KVO_System::UICommon()->Header()->UIGameMenuButton()->buttonEnabled());
    // The taken cells stay shut.
    const Rules::Board before = game.LiveBoard();
    for (int cell = 0; cell < 9; ++cell) {
        if (before[cell] != EMPTY) Tap(game, cell);
    }
    // Leaves time for a wrongly accepted mark to appear before the boards are compared.
    m_game.Wait(1);
    EXPECT_EQ(game.LiveBoard(), before);

    // Her reminder is due at any moment.
    m_game.Wait(5);
    GiveUp();
    LeaveForTheGameRoom(10);
}

TEST_F(TicTacToeTest, TheMenuButtonLooksLiveOnlyWhenATapOnItOpensTheMenu) {
    const KVO_TicTacToe& game = Begin("TicTacToe");
    KVO_UICommon& shared = *KVO_System::UICommon();
    // Runs two more frames after the window has closed, so that the button is judged once it has
    // had time to follow.
    const auto waitClosed = [&](const KVO_UIWindow* a_window) {
        m_game.WaitUntil([&] { return !a_window->IsOpen(); }, "the window to close");
        m_game.RunFrames(2);
    };
    ExpectMenuButton(false);
    WaitForPlayersGo(game);
    ExpectMenuButton(true);

    // Over the menu and the windows that it leads to, a tap on it would open nothing, or a menu over them.
    m_game.TapWhenReady("GameMenuSlot");
    ExpectMenuButton(false);
    m_game.TapWhenReady("Rules");
    m_game.WaitUntil([&] { return !shared.GameMenuPopup()->IsOpen(); }, "the rules");
    ExpectMenuButton(false);
    m_game.TapWhenReady("Close");
    waitClosed(shared.RulePopup());
    ExpectMenuButton(true);

    m_game.TapWhenReady("GameMenuSlot");
    m_game.TapWhenReady("Giveup");
    m_game.WaitUntil([&] { return !shared.GameMenuPopup()->IsOpen(); }, "the question");
    ExpectMenuButton(false);
    m_game.TapWhenReady("No");
    waitClosed(shared.CommonPopup());
    ExpectMenuButton(true);

    // Her turn.
    Tap(game, 4);
    // This wait has to end within her turn; if she answered sooner, the button would rightly be
    // live and the check would fail.
    m_game.Wait(2);
    ExpectMenuButton(false);
    WaitForPlayersGo(game);
    ExpectMenuButton(true);

    // On the way home it stays greyed out for as long as it shows.
    m_game.TapWhenReady("GameMenuSlot");
    m_game.TapWhenReady("Giveup");
    m_game.TapWhenReady("Yes");
    const KVO_UIButton& button = *shared.Header()->UIGameMenuButton();
    int liveFrames = 0;
    // Adds 1 for each frame in which the button is both shown and enabled. Hidden or greyed out it
    // adds 0, so a single live frame on the way home is enough to fail.
    m_game.WatchFrames([&] { liveFrames += button.GetNode()->IsActiveInTree() && button.buttonEnabled(); });
    m_game.WaitScene("Home");
    // Takes the watcher away before the locals that it holds by reference go out of scope.
    m_game.WatchFrames({});
    EXPECT_EQ(liveFrames, 0);
}

TEST_F(TicTacToeTest, AFreeBattleSetsTheCountsWhoOpensAndHerSkill) {
    // The local data is given a pointer to this level, so it must outlive the play. Its index 2 is
    // the table row that her skill is compared with below.
    const KVO_List_FreeBattleParam level{.m_gametype = "TicTacToe", .m_aiIndex = 2};
    KVO_LocalDataManager* play = KVO_System::LocalData();
    // All of this is in place before Begin, so that the scene finds it when it starts.
    play->SetFreeBattle(true);
    play->FreeBattle().m_param = &level;
    play->FreeBattle().m_winCount = 4;
    play->FreeBattle().m_loseCount = 1;
    play->FreeBattle().m_isFirstTurn = false;
    play->FreeBattle().m_isChangeTurn = true;
    const KVO_TicTacToe& game = Begin("TicTacToe");
    WaitForPlayersGo(game);
    const KVO_List_TicTacToeParam& row = game.CurrentParam();
    const KVO_List_TicTacToeParam& skill = KVO_System::Parameter()->TicTacToe()[2];
    EXPECT_EQ(row.m_stageNum, -1);
    EXPECT_EQ(row.m_winningCount, 4);
    EXPECT_EQ(row.m_losingCount, 1);
    EXPECT_EQ(row.m_gameCount, 0);
    EXPECT_EQ(row.m_optimalRate, skill.m_optimalRate);
    EXPECT_EQ(row.m_reachMissRate, skill.m_reachMissRate);
    EXPECT_TRUE(game.IsChangeTurn());
    // She opened the first game.
    EXPECT_EQ(std::ranges::count(game.LiveBoard(), BATSU), 1);
    EXPECT_EQ(game.SuccessConditionText(), "Win 4 games before Soruna wins 1 game!");
}

TEST_F(TicTacToeTest, SheHasALineForEveryOccasionAndTheHintStaysOnItsLines) {
    const auto& scenario = KVO_System::Parameter()->Scenario();
    for (int group = 10000; group <= 10011; ++group) {
        EXPECT_THAT(KVO_System::Parameter()->GetScenarioGroup(group), Not(IsEmpty())) << group;
        for (const KVO_List_Scenario& line : scenario) {
            if (line.group_type != group) continue;
            // Nothing waits for her lines here, so none may wait for a tap.
            EXPECT_EQ(line.balloon_type, 5) << group;
            // The count includes the line itself, so 1 means that no other line of the group
            // shares its id.
            EXPECT_EQ(std::ranges::count_if(scenario,
                                            [&](const KVO_List_Scenario& a_other) {
                                                return a_other.group_type == group &&
                                                       a_other.scenario_id == line.scenario_id;
                                            }),
                      1)
                << group;
            const bool isFollowedByTheHint = group == 10001 || group == 10002;
            EXPECT_EQ(line.name_key, isFollowedByTheHint ? "TXT_UI_TAP_PUT_IT" : "TXT_NAME_HEROINE") << group;
        }
    }
}

}  // namespace
