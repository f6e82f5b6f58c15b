/*
 * Plays Othello in its running scene, by taps or through a bot, and checks the board, the messages
 * and the saved flags. The fixture begins a scene, lets the bot move until the game is over and
 * compares the stones; another helper pits two parameter rows against each other on a bare board,
 * without the scene. The numbers 0, 3 and 7 stand for the three difficulties, both in the names of
 * the clear flags and as indexes of the parameter rows. Free battle settings are put in place
 * before the scene begins.
 */
#include "drive/bots/OthelloBot.h"
#include "framework/tables/FreeBattleRows.h"
#include "framework/tables/KVO_Parameter.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "support/CardGameTest.h"
#include "tablegames/othello/KVO_Othello.h"
#include "tablegames/othello/KVO_Othello_StoneButton.h"
#include "tablegames/othello/OthelloOpponent.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

using namespace testing;

namespace {

using Rules = OthelloRules;
using enum Rules::BoardType;

class OthelloTest : public CardGameTest<KVO_Othello> {
protected:
    void WaitForPlayersGo(const KVO_Othello& a_game) {
        // The button of cell 0 stands for the whole board: it is enabled in the player's turn even
        // when a stone there would be illegal.
        m_game.WaitUntil([&] { return a_game.StoneButton(0)->UIButton()->buttonEnabled(); }, "the player's turn");
    }

    /// Tells whether the player won.
    bool PlayOut(const std::string& a_scene, OthelloBot::Aim a_aim) {
        const KVO_Othello& game = Begin(a_scene);
        OthelloBot bot(game, a_aim);
        PlayUntil(bot, [&] { return game.IsGameOver(); });
        const Rules::BoardType side = game.PlayerStoneType();
        return Rules::Count(game.LiveBoard(), side) > Rules::Count(game.LiveBoard(), Rules::Other(side));
    }

    /// Black's lead at the end of a game between two of her rows.
    static int PlayAgainst(const KVO_List_OthelloParam& a_black, const KVO_List_OthelloParam& a_white) {
        Rules::Board board = Rules::StartBoard();
        std::vector<Rules::PutableStoneScore> moves;
        int passes = 0;
        for (auto side = Black; !Rules::IsFinished(board, passes); side = Rules::Other(side)) {
            // Only passes in a row count, so a move sets them back to 0. After a pass, continue
            // still runs the loop's step and hands the turn over.
            passes = Rules::CheckPutableBoard(board, side, moves) ? 0 : passes + 1;
            if (passes > 0) continue;
            const int cell = OthelloOpponent(side == Black ? a_black : a_white, board, side).Choose(moves);
            const Rules::Board after = Rules::AfterMove(board, cell, side);
            EXPECT_EQ(Rules::Count(after, Empty), Rules::Count(board, Empty) - 1);
            EXPECT_GE(Rules::Count(after, side), Rules::Count(board, side) + 2);
            board = after;
        }
        return Rules::Count(board, Black) - Rules::Count(board, White);
    }
};

TEST_F(OthelloTest, AWinOnEachDifficultyIsSavedAndLeadsHome) {
    for (const auto& [scene, stage] : {std::pair{"Othello", "0"}, {"OthelloNormal", "3"}, {"OthelloHard", "7"}}) {
        // The bot may lose now and then, so it gets four tries; a draw counts as a failed one.
        for (int tries = 1; !PlayOut(scene, OthelloBot::Aim::Win); ++tries) ASSERT_LT(tries, 4) << scene;
        m_game.TapWhenReady("NextSlot/Next");
        m_game.WaitScene("Home");
        EXPECT_NE(Saved(std::string("PRM_FLAG_OTHELLO_CLEAR_") + stage), 0);
    }
}

TEST_F(OthelloTest, ALossOffersAFreshGame) {
    ASSERT_FALSE(PlayOut("OthelloNormal", OthelloBot::Aim::Lose));
    m_game.TapWhenReady("RestartSlot");
    m_game.TapWhenReady("Yes");
    EXPECT_EQ(Find<KVO_Othello>().LiveBoard(), Rules::StartBoard());
    EXPECT_EQ(Value("PRM_FLAG_OTHELLO_CLEAR_3"), 0);
}

TEST_F(OthelloTest, SeededGamesAreLegalAndEachDifficultyBeatsTheOneBefore) {
    constexpr int kGames = 400;
    const auto& rows = KVO_System::Parameter()->Othello();
    for (const auto& [weaker, stronger] : {std::pair{0, 3}, {3, 7}}) {
        int wins = 0;
        for (int seed = 0; seed < kGames; ++seed) {
            Random::Seed(seed);
            // The stronger row plays Black on even seeds and White on odd ones, so that moving
            // first favours neither. As White it has won when Black's lead is negative, and a draw
            // is no win.
            wins += seed % 2 == 0 ? PlayAgainst(rows[stronger], rows[weaker]) > 0
                                  : PlayAgainst(rows[weaker], rows[stronger]) < 0;
        }
        EXPECT_GT(wins, kGames * 2 / 3) << stronger;
    }
}

TEST_F(OthelloTest, OnlyALegalTapInThePlayersTurnCounts) {
    const KVO_Othello& game = Begin("Othello");
    const auto tap = [&](int a_cell) { m_game.Tap(PixelOf(game.StoneButton(a_cell)->GetNode())); };
    tap(19);
    WaitForPlayersGo(game);
    // A corner where nothing turns, two taken cells, and an empty cell above Black's own stone:
    // all illegal for Black.
    for (const int cell : {0, 27, 28, 20}) tap(cell);
    EXPECT_EQ(game.LiveBoard(), Rules::StartBoard());

    // Every cell, over and over, through the turning of the stones and all of her turn.
    tap(19);
    for (int cell = 0; !game.StoneButton(0)->UIButton()->buttonEnabled(); cell = (cell + 1) % Rules::kCellCount) {
        // The player's move and her reply leave 58 of the 60 empty cells. The loop has to stop
        // here, before another tap lands as a legal second move.
        if (game.IsPlayerTurn() && Rules::Count(game.LiveBoard(), Empty) == 58) break;
        ASSERT_FALSE(KVO_System::UICommon()->Header()->UIGameMenuButton()->buttonEnabled());
        tap(cell);
    }
    WaitForPlayersGo(game);
    // Black goes from 2 to 4 and back to 3, White from 2 to 1 and up to 3; an extra tap that
    // counted would upset this.
    EXPECT_EQ(Rules::Count(game.LiveBoard(), Black), 3);
    EXPECT_EQ(Rules::Count(game.LiveBoard(), White), 3);

    // Her reminder is due at any moment.
    m_game.Wait(5);
    GiveUp();
    Enter("GameRoom");
    m_game.Wait(10);
    // A reminder that outlived the game would show up here, as a scenario playing in the next
    // scene.
    EXPECT_FALSE(KVO_System::ScenarioManager()->IsPlaying());
}

TEST_F(OthelloTest, BothSidesPassAndTheGameEndsOnAHalfEmptyBoard) {
    KVO_Othello& game = Begin("Othello");
    for (const int cell : {27, 28, 35, 36}) game.SetStone(cell % 8, cell / 8, Empty, false, 0);
    game.SetStone(0, 0, Black, false, 0);
    game.SetStone(1, 0, White, false, 0);
    // This far stone keeps Black's move from wiping White out, which would end the game before any
    // pass. Once cells 0 to 2 are black, neither side can turn a stone.
    game.SetStone(7, 7, White, false, 0);
    WaitForPlayersGo(game);
    m_game.Tap("Cell2");
    for (const char* text : {"Soruna passes", "you pass", "Finished!"})
        m_game.WaitUntil([&] { return m_game.Shows(text); }, text);
    m_game.WaitUntil([] { return Value("PRM_FLAG_OTHELLO_CLEAR_0") != 0; }, "the clear");
}

TEST_F(OthelloTest, AFreeBattleSetsHerStrengthAndWhoBegins) {
    const KVO_List_FreeBattleParam level{.m_gametype = "Othello", .m_aiIndex = 5};
    KVO_System::LocalData()->SetFreeBattle(true);
    // Only the address is stored, so level has to live as long as the settings are read.
    KVO_System::LocalData()->FreeBattle().m_param = &level;
    KVO_System::LocalData()->FreeBattle().m_isFirstTurn = false;
    const KVO_Othello& game = Begin("Othello");
    WaitForPlayersGo(game);
    EXPECT_EQ(game.CurrentParam().m_AIBoardLevel, 4);
    EXPECT_EQ(game.PlayerStoneType(), White);
    // She has already opened as Black: two stones, one placed and one turned.
    EXPECT_EQ(Rules::Count(game.LiveBoard(), Black), 4);
}

TEST_F(OthelloTest, SheHasALineForEveryOccasion) {
    for (int group = 30001; group <= 30017; ++group) {
        EXPECT_THAT(KVO_System::Parameter()->GetScenarioGroup(group), Not(IsEmpty())) << group;
    }
}

}  // namespace
