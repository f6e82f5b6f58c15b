/*
 * Plays KVO_IndianPokerNeo matches through taps and a PokerNeoBot, then checks the game's state,
 * the saved flags and the scenario tables. Tests of a whole match use PlayOut; those that need one
 * decision call WaitForThePanel, which gets through her lines but leaves the choice to the test.
 * Button positions are shared through m_commands, so NoteTheCommands has to run before
 * TapTheCommands. The last test plays nothing and only reads the tables.
 */
#include "drive/bots/PokerNeoBot.h"
#include "framework/tables/FreeBattleRows.h"
#include "framework/tables/KVO_Parameter.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "support/CardGameTest.h"
#include "tablegames/pokerneo/KVO_IndianPokerNeo.h"
#include "tablegames/pokerneo/KVO_IndianPokerNeo_Card.h"
#include "ui/controls/KVO_UIButton.h"

using namespace testing;

namespace {

using PLAYER = KVO_IndianPokerNeo::PLAYER;
using CHOOSER = KVO_IndianPokerNeo::CHOOSER;

class PokerNeoTest : public CardGameTest<KVO_IndianPokerNeo> {
protected:
    /// Tells whether the player won the match.
    bool PlayOut(const std::string& a_scene, PokerNeoBot::Aim a_aim) {
        const KVO_IndianPokerNeo& game = Begin(a_scene);
        PokerNeoBot bot(game, a_aim);
        PlayUntil(bot, [&] { return game.IsGameOver(); });
        EXPECT_GT(bot.Taps(), 0);
        return game.Side(PLAYER::YOU).m_winCount >= game.Side(PLAYER::YOU).m_winCountMax;
    }

    // The polled check has a side effect: it lets the bot play as long as no choice is open, so
    // the bot gives no command at the panel. An open choice is not enough to end the wait, since
    // the duel button must also be active in the tree.
    void WaitForThePanel(const KVO_IndianPokerNeo& a_game) {
        PokerNeoBot lines(a_game, PokerNeoBot::Aim::Win);
        m_game.WaitUntil(
            [&] {
                if (!a_game.IsSelecting()) lines.Play();
                return a_game.IsSelecting() && a_game.DuelButton()->GetNode()->IsActiveInTree();
            },
            "the player's turn");
        m_game.Release();
    }

    /// Taps all three commands where they stand when the panel is open.
    void TapTheCommands(const KVO_IndianPokerNeo& a_game) {
        for (const KVO_UIButton* button : {a_game.ChangeButton(), a_game.DuelButton(), a_game.LookButton()})
            m_game.Tap(m_commands.at(button));
    }

    // Call it only with the panel open: the positions are taken from the nodes at that moment, and
    // TapTheCommands looks them up with at(), which throws for a button never noted.
    void NoteTheCommands(const KVO_IndianPokerNeo& a_game) {
        for (const KVO_UIButton* button : {a_game.ChangeButton(), a_game.DuelButton(), a_game.LookButton()})
            m_commands[button] = PixelOf(button->GetNode());
    }

    std::map<const KVO_UIButton*, Vec2> m_commands;
};

TEST_F(PokerNeoTest, AWinOnEachDifficultyIsSavedAndLeadsHome) {
    int stage = 0;
    for (const char* scene : {"IndianPoker", "IndianPokerNormal", "IndianPokerHard"}) {
        // A lost match is restarted and played again: losses with tries at 1, 2 and 3 pass the
        // assertion, and a fourth loss fails it.
        for (int tries = 1; !PlayOut(scene, PokerNeoBot::Aim::Win); ++tries) {
            ASSERT_LT(tries, 4) << scene;
            m_game.TapWhenReady("RestartSlot");
            m_game.TapWhenReady("Yes");
        }
        m_game.TapWhenReady("NextSlot/Next");
        m_game.WaitScene("Home");
        // The flags are numbered in the order of the scene list, so "IndianPokerHard" goes with
        // number 2.
        EXPECT_NE(Saved("PRM_FLAG_INDIANPOKER_CLEAR_" + std::to_string(stage++)), 0) << scene;
    }
}

TEST_F(PokerNeoTest, ALossOffersAFreshMatch) {
    // The gentler rows let her misjudge in the player's favour; the hardest one never does.
    ASSERT_FALSE(PlayOut("IndianPokerHard", PokerNeoBot::Aim::Lose));
    EXPECT_EQ(Find<KVO_IndianPokerNeo>().Side(PLAYER::ENEMY).m_winCount, 3);
    m_game.TapWhenReady("RestartSlot");
    m_game.TapWhenReady("Yes");
    const KVO_IndianPokerNeo& game = Find<KVO_IndianPokerNeo>();
    EXPECT_EQ(game.Side(PLAYER::ENEMY).m_winCount, 0);
    EXPECT_EQ(Value("PRM_FLAG_INDIANPOKER_CLEAR_2"), 0);
    WaitForThePanel(game);
    GiveUp();
}

TEST_F(PokerNeoTest, CommandsCountOnlyWhileThePanelWaitsAndLeavingClearsTheTable) {
    const KVO_IndianPokerNeo& game = Begin("IndianPoker");
    WaitForThePanel(game);
    NoteTheCommands(game);
    m_game.Tap(m_commands.at(game.LookButton()));
    m_game.WaitUntil([&] { return !game.IsSelecting(); }, "the pass");
    EXPECT_EQ(game.Side(PLAYER::YOU).m_chooser, CHOOSER::LOOK);

    // Through the panel's closing, the notice, her lines and her turn, the closed panel takes no taps.
    PokerNeoBot lines(game, PokerNeoBot::Aim::Win);
    // The commands are tapped on frames 0, 20, 40 and the bot plays on 10, 30, 50, so the two
    // never act in the same round. The bound of 6000 waits of 1/60 s, 100 seconds in all, keeps a
    // panel that stays shut from hanging the test.
    for (int frame = 0; !game.IsSelecting() && frame < 6000; ++frame) {
        const CHOOSER before = game.Side(PLAYER::YOU).m_chooser;
        const int changes = game.Side(PLAYER::YOU).m_changeCount;
        if (frame % 20 == 0) TapTheCommands(game);
        if (frame % 20 == 10) lines.Play();
        m_game.Wait(1 / 60.0);
        // With the panel open again the checks below no longer apply, so they are skipped.
        if (game.IsSelecting()) break;
        ASSERT_EQ(game.Side(PLAYER::YOU).m_changeCount, changes);
        if (game.Side(PLAYER::YOU).m_chooser != before) {
            // Only her change in reply to a duel can take his call back, and he made none.
            FAIL() << "the player's call changed out of his turn";
        }
    }
    m_game.Release();
    ASSERT_TRUE(game.IsSelecting());
    EXPECT_FALSE(game.LookButton()->buttonEnabled()) << "no pass twice in a row";

    GiveUp();
    LeaveForTheGameRoom(5);
    EXPECT_THAT(TheWorld().FindAll<KVO_IndianPokerNeo_Card>(), IsEmpty());
}

TEST_F(PokerNeoTest, AFreeBattleTakesItsLengthAndHerFakesFromTheSettings) {
    const KVO_List_FreeBattleParam level{.m_gametype = "IndianPoker", .m_aiIndex = 2};
    KVO_System::LocalData()->SetFreeBattle(true);
    auto& settings = KVO_System::LocalData()->FreeBattle();
    // The settings hold a pointer to level, so it has to outlive the match, and they are all
    // filled in before Begin starts it.
    settings.m_param = &level;
    settings.m_winCount = 5;
    settings.m_loseCount = 1;
    settings.m_fakeLevel = 0;
    const KVO_IndianPokerNeo& game = Begin("IndianPoker");
    const auto& rows = KVO_Parameter::Shared().IndianPokerNeo();
    const KVO_List_IndianPokerNeoParam& row = game.CurrentParam();
    EXPECT_EQ(row.m_stageNum, -1);
    EXPECT_EQ(game.Side(PLAYER::YOU).m_winCountMax, 5);
    EXPECT_EQ(game.Side(PLAYER::ENEMY).m_winCountMax, 1);
    // The row is pieced together from two: m_aiIndex 2 picks the one for her changes and her
    // reading, m_fakeLevel 0 the one for her fakes.
    EXPECT_EQ(row.m_enmeyChangeCount, rows[2].m_enmeyChangeCount);
    EXPECT_EQ(row.m_AIReadingBase, rows[2].m_AIReadingBase);
    EXPECT_EQ(row.m_AIFakeRate, rows[0].m_AIFakeRate);
    WaitForThePanel(game);
    GiveUp();
}

TEST_F(PokerNeoTest, SheHasLinesThatWaitForATapForEveryMoment) {
    const KVO_Parameter& tables = KVO_Parameter::Shared();
    std::set<int> groups = {70000, 70001, 70010, 70011, 70014, 70015, 70016, 70017,
                            70018, 70030, 70040, 70041, 70042, 74001, 74005, 75000};
    for (int group = 74006; group <= 74015; ++group) groups.insert(group);
    for (const auto& row : tables.IndianPokerNeoCardReaction()) groups.insert(row.m_scenarioGroup);
    for (const auto& row : tables.IndianPokerNeoForecast()) groups.insert(row.m_scenarioGroup);
    for (const auto& row : tables.IndianPokerNeoForecast2()) groups.insert(row.m_scenarioGroup);
    // Group 0 in a table row is not looked up; left in the set, it would have to have lines as
    // well.
    groups.erase(0);
    for (const int group : groups) {
        ASSERT_THAT(tables.GetScenarioGroup(group), Not(IsEmpty())) << group;
        for (const int id : tables.GetScenarioGroup(group)) {
            for (const auto* line : tables.GetScenarioList(id, group)) EXPECT_EQ(line->balloon_type, 0) << group;
        }
    }
}

}  // namespace
