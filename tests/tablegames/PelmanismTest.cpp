/*
 * Plays the pair matching game in its scene, mostly with a bot at the taps, and checks scores,
 * saved flags, ignored taps, free battle settings and leaving early. The bot's skill steers the
 * result: a peeking one takes the cards, a hopeless one leaves them to the opponent, and switching
 * from one to the other gives a draw. Scores count cards and not pairs, so the two scores of a
 * finished game add up to the number of cards. Taps count only in the player's turn, which the
 * tests that tap by hand wait for.
 */
#include "drive/bots/PelmanismBot.h"
#include "framework/particles/KVO_Particle.h"
#include "framework/tables/KVO_Parameter.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "support/CardGameTest.h"
#include "tablegames/pelmanism/KVO_Pelmanism.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/notices/KVO_UIShortInfoWindow.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"

using namespace testing;
using Skill = PelmanismBot::Skill;

namespace {

class PelmanismTest : public CardGameTest<KVO_Pelmanism> {
protected:
    static bool IsPlayersGo(const KVO_Pelmanism& a_game) {
        // No card may lie open either, so that a half-finished pair is not taken for the start of
        // a turn.
        return a_game.OpenCards().empty() && a_game.Cards().front()->UIButton()->buttonEnabled();
    }

    void WaitForPlayersGo(const KVO_Pelmanism& a_game) {
        m_game.WaitUntil([&] { return IsPlayersGo(a_game); }, "the player's turn");
    }

    KVO_Pelmanism& PlayOut(const std::string& a_scene, Skill a_skill) {
        KVO_Pelmanism& game = Begin(a_scene);
        PelmanismBot bot(game, a_skill);
        PlayUntil(bot, [&] { return game.IsGameOver(); });
        return game;
    }

    static std::vector<Vec2> Pixels(const KVO_Pelmanism& a_game) {
        std::vector<Vec2> pixels;
        // Rounding to eighths of a pixel lets positions be compared for equality: 100.03 and 99.98
        // both become 100.
        for (const auto& card : a_game.Cards()) pixels.push_back(glm::round(PixelOf(card->GetNode()) * 8.0f) / 8.0f);
        return pixels;
    }
};

TEST_F(PelmanismTest, AWinOnEachDifficultyIsSavedAndLeadsHome) {
    int stage = 0;
    for (const char* scene : {"Pelmanism", "PelmanismNormal", "PelmanismHard"}) {
        // The peeking bot is expected to take every card: 12, 18, then 24.
        EXPECT_EQ(PlayOut(scene, Skill::Peeking).PlayerWinNum(), 12 + 6 * stage);
        m_game.TapWhenReady("NextSlot/Next");
        m_game.WaitScene("Home");
        EXPECT_NE(Saved("PRM_FLAG_PELMANISM_CLEAR_" + std::to_string(stage++)), 0);
    }
}

TEST_F(PelmanismTest, ALossOffersAFreshGame) {
    PlayOut("Pelmanism", Skill::Hopeless);
    m_game.TapWhenReady("RestartSlot");
    m_game.TapWhenReady("Yes");
    EXPECT_EQ(Find<KVO_Pelmanism>().EnemyWinNum(), 0);
    EXPECT_EQ(Value("PRM_FLAG_PELMANISM_CLEAR_0"), 0);
}

TEST_F(PelmanismTest, ADrawIsASuccess) {
    KVO_Pelmanism& game = Begin("Pelmanism");
    PelmanismBot sharp(game, Skill::Peeking);
    // The score grows by two, so it cannot step over 6, half of the 12 cards. The hopeless bot
    // then leaves the other 6 to her.
    PlayUntil(sharp, [&] { return game.PlayerWinNum() == 6; });
    PelmanismBot hopeless(game, Skill::Hopeless);
    PlayUntil(hopeless, [&] { return game.IsGameOver(); });
    ASSERT_EQ(game.PlayerWinNum(), game.EnemyWinNum());
    m_game.WaitUntil([] { return Value("PRM_FLAG_PELMANISM_CLEAR_0") != 0; }, "the clear");
}

TEST_F(PelmanismTest, EverySeededGameEndsWithEveryCardScoredOnce) {
    for (int seed = 0; seed < 24; ++seed) {
        Random::Seed(seed);
        const KVO_Pelmanism& game =
            PlayOut(std::array{"Pelmanism", "PelmanismNormal", "PelmanismHard"}[seed % 3], Skill::Attentive);
        EXPECT_EQ(game.PlayerWinNum() + game.EnemyWinNum(), std::ssize(game.Cards())) << seed;
    }
}

TEST_F(PelmanismTest, TapsOnOpenCardsOutOfTurnOrInHasteChangeNothing) {
    KVO_Pelmanism& game = Begin("PelmanismNormal");
    const std::vector<Vec2> pixels = Pixels(game);
    const auto partner = [&](int a_index) {
        int other = 0;
        while (other == a_index || game.Cards()[other]->GetNumber() != game.Cards()[a_index]->GetNumber()) ++other;
        return other;
    };
    WaitForPlayersGo(game);
    // The second tap finds card 0 open already and must not count as the second card of the pair;
    // the partner then completes it.
    for (const int index : {0, 0, partner(0)}) m_game.Tap(pixels[index]);
    for (const Vec2 pixel : pixels) m_game.Tap(pixel);
    EXPECT_THAT(game.OpenCards(), SizeIs(2));
    WaitForPlayersGo(game);
    EXPECT_EQ(game.PlayerWinNum(), 2);

    PelmanismBot bot(game, Skill::Hopeless);
    PlayUntil(bot, [&] { return game.CurrentTurn() == KVO_Pelmanism::Turn::Enemy; });
    for (const Vec2 pixel : pixels) m_game.Tap(pixel);
    // This is checked as soon as her turn begins, before she has turned a card herself, so an open
    // one could only come from the taps.
    EXPECT_THAT(game.OpenCards(), IsEmpty());
}

TEST_F(PelmanismTest, AFreeBattleSetsTheLayoutTheFirstTurnAndTheExchange) {
    KVO_System::LocalData()->SetFreeBattle(true);
    KVO_LocalDataManager::FreeBattleParam& settings = KVO_System::LocalData()->FreeBattle();
    settings.m_cardCountIndex = 6;
    settings.m_isFirstTurn = false;
    settings.m_cardExchange = 1;
    KVO_Pelmanism& game = Begin("Pelmanism");
    ASSERT_THAT(game.Cards(), SizeIs(20));
    EXPECT_EQ(game.CurrentTurn(), KVO_Pelmanism::Turn::Enemy);

    const std::vector<Vec2> before = Pixels(game);
    WaitForPlayersGo(game);
    const std::vector<Vec2> after = Pixels(game);
    std::vector<int> moved;
    for (int index = 0; index < 20; ++index) {
        // Cards already taken may have left their places too, so only those still in play can tell
        // of an exchange.
        if (!game.Cards()[index]->IsGet() && after[index] != before[index]) moved.push_back(index);
    }
    // The test has to stop here if the count is wrong, because the next lines read both entries.
    ASSERT_THAT(moved, SizeIs(2));
    EXPECT_EQ(after[moved[0]], before[moved[1]]);
    EXPECT_EQ(after[moved[1]], before[moved[0]]);
}

TEST_F(PelmanismTest, LeavingInMidGameLeavesNothingBehind) {
    WaitForPlayersGo(Begin("Pelmanism"));
    GiveUp();

    // At any moment of her turn or of a pair's flight, too.
    for (int tenths = 5; tenths < 45; tenths += 4) {
        KVO_Pelmanism& game = Begin("Pelmanism");
        // The ten rounds leave between 0.5 and 4.1 seconds after the start. The remainder
        // alternates between 5 and 1, so the hopeless and the peeking bot take turns.
        PelmanismBot bot(game, tenths % 8 == 1 ? Skill::Peeking : Skill::Hopeless);
        const float end = Clock::Time() + static_cast<float>(tenths) / 10;
        PlayUntil(bot, [&] { return Clock::Time() >= end; });
        LeaveForTheGameRoom();
    }
}

}  // namespace
