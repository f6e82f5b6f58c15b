// Poker for chips: its rules alone, over many seeded matches, and the scene played by taps.

#include <numeric>

#include "drive/bots/ChipsPokerBot.h"
#include "support/CardGameTest.h"
#include "support/EngineTest.h"
#include "tablegames/chips/KVO_IndianPoker.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UIHeader.h"

using namespace testing;

namespace {

using Rules = ChipsPokerRules;
using enum Rules::UserType;
using enum Rules::UserAction;
using enum Rules::JudgeIssue;
using Mark = Rules::CardMarkType;

/// The id of a card by its number and mark.
int Card(int a_number, Mark a_mark = Mark::SPADE) {
    return static_cast<int>(a_mark) * 13 + a_number - 1;
}

class ChipsPokerRulesTest : public EngineTest {
protected:
    /// A table in the middle of a game: both have paid the fee and hold these cards.
    static Rules Table(int a_fee, int a_playerChips, int a_enemyChips) {
        Rules rules;
        rules.Init();
        rules.m_forceBetCount = a_fee;
        rules.User(PLAYER).m_chipCount = a_playerChips + a_fee;
        rules.User(ENEMY).m_chipCount = a_enemyChips + a_fee;
        rules.StartGame();
        rules.ApplyAction(PLAYER, JOIN, a_fee);
        rules.ApplyAction(ENEMY, JOIN, a_fee);
        return rules;
    }

    /// One action in the order of the game's turns, checked as the scene would take it.
    static void Act(Rules& a_rules, Rules::UserAction a_action, int a_param) {
        const Rules::UserType side = a_rules.m_turnIndex;
        const int before = a_rules.TotalChips();
        if (a_action == RAISE || a_action == BET) {
            EXPECT_GE(a_param, a_rules.GetBetMin());
            EXPECT_LE(a_param - a_rules.User(side).m_betCount, std::max(a_rules.User(side).m_chipCount, 0));
        }
        a_rules.ApplyAction(side, a_action, a_param);
        EXPECT_EQ(a_rules.TotalChips(), before);
        EXPECT_GE(a_rules.User(side).m_chipCount, 0);
        a_rules.m_turnIndex = Rules::Other(side);
        ++a_rules.m_turnCount;
    }

    /// A player who sees her card and bets on his chance of winning, as the bot does, with some whim.
    static void PlayerTurn(Rules& a_rules) {
        const float chance = a_rules.User(PLAYER).m_predictJudgeCard;
        if (chance < Random::Range(0.0f, 0.35f)) return Act(a_rules, DROP, 0);
        a_rules.m_playerTmpBetCount = a_rules.GetBetMin();
        const int ups = chance > 0.5f ? Random::Range(0, 12) : Random::Range(0, 2);
        for (int up = 0; up < ups; ++up) a_rules.StepPlayerBet(1);
        if (Random::Range(0, 4) == 0) a_rules.StepPlayerBet(-1);
        Act(a_rules, a_rules.PlayerDecideAction(), a_rules.m_playerTmpBetCount);
    }

    struct MatchResult {
        int m_games = 0;
        int m_lost = 0;
        int m_longestBetting = 0;
    };

    /// The scene's match, without its waits and lines.
    static MatchResult PlayMatch() {
        constexpr int kMostGames = 5000;
        Rules rules;
        rules.Init();
        rules.m_forceBetCount = 1;
        rules.m_parentUserIndex = static_cast<Rules::UserType>(Random::Range(0, 2));
        MatchResult result;
        for (rules.m_gameCount = 1; rules.m_gameCount < kMostGames; ++rules.m_gameCount) {
            rules.StartGame();
            rules.ApplyAction(PLAYER, JOIN, rules.m_forceBetCount);
            rules.ApplyAction(ENEMY, JOIN, rules.m_forceBetCount);
            EXPECT_EQ(rules.TotalChips() + result.m_lost, 2 * Rules::DEFAULT_CHIP_COUNT);
            if (!rules.IsEnableContinueGame()) break;
            if (rules.IsEmptyDeck()) rules.ShuffleDeck();
            const int cardsBefore = static_cast<int>(rules.m_deck.size());
            rules.Deal();
            EXPECT_EQ(static_cast<int>(rules.m_deck.size()), cardsBefore - 2);
            EXPECT_NE(rules.User(PLAYER).m_cardIndex, rules.User(ENEMY).m_cardIndex);

            do {
                if (rules.m_turnIndex == PLAYER) {
                    PlayerTurn(rules);
                } else {
                    const Rules::AIChoice choice = rules.DecideAIAction();
                    EXPECT_NE(choice.m_action, DROP);
                    Act(rules, choice.m_action, choice.m_bet);
                }
            } while (!rules.IsUserActionFinished());
            result.m_longestBetting = std::max(result.m_longestBetting, rules.m_turnCount);

            const int before = rules.TotalChips();
            const Rules::Settlement settlement = rules.Settle();
            const int lost = before + settlement.m_pot - rules.TotalChips();
            EXPECT_EQ(lost, settlement.m_issue == DRAW ? settlement.m_pot % 2 : 0);
            result.m_lost += lost;
            if (rules.IsEnemyRightToRaise()) rules.ApplyAction(ENEMY, FORCE_RAISE, 0);
            rules.ClearGame();
            EXPECT_LE(rules.m_forceBetCount, Rules::FORCE_BET_MAX);
            EXPECT_EQ(rules.TotalChips() + result.m_lost, 2 * Rules::DEFAULT_CHIP_COUNT);
        }
        result.m_games = rules.m_gameCount;
        return result;
    }
};

TEST_F(ChipsPokerRulesTest, TheAceLosesToTheTwoButBeatsTheFaceCards) {
    struct Case {
        int m_player;
        int m_enemy;
        Rules::JudgeIssue m_issue;
    };
    for (const auto& [player, enemy, issue] : {Case{1, 13, WIN_PLAYER},
                                               {1, 11, WIN_PLAYER},
                                               {1, 2, WIN_ENEMY},
                                               {1, 10, WIN_ENEMY},
                                               {12, 1, WIN_ENEMY},
                                               {12, 12, DRAW},
                                               {1, 1, DRAW},
                                               {10, 9, WIN_PLAYER},
                                               {2, 1, WIN_PLAYER}}) {
        EXPECT_EQ(Rules::CompareCardPower(Card(player, Mark::HEART), Card(enemy, Mark::CLOVER)), issue)
            << player << " against " << enemy;
    }
}

TEST_F(ChipsPokerRulesTest, CardsAreNamedByMarkAndNumber) {
    int number = 0;
    Mark mark{};
    for (const auto& [id, wantNumber, wantMark, sprite] : {std::tuple{0, 1, Mark::SPADE, "s01"},
                                                           {22, 10, Mark::HEART, "h10"},
                                                           {38, 13, Mark::DIAMOND, "d13"},
                                                           {51, 13, Mark::CLOVER, "c13"},
                                                           {52, 14, Mark::JOKER, "14"}}) {
        Rules::ConvCardParam(id, number, mark);
        EXPECT_EQ(number, wantNumber) << id;
        EXPECT_EQ(mark, wantMark) << id;
        EXPECT_EQ(Rules::GetCardSpriteName(mark, number), sprite);
    }
}

TEST_F(ChipsPokerRulesTest, OneShuffleServesTwentySixGamesAndTheLastHasNoChance) {
    Random::Seed(7);
    Rules rules;
    EXPECT_TRUE(rules.IsEmptyDeck());
    rules.ShuffleDeck();
    std::vector<int> sorted = rules.m_deck;
    std::ranges::sort(sorted);
    std::vector<int> all(Rules::kCardCount);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);

    for (int game = 1; game <= 26; ++game) {
        ASSERT_FALSE(rules.IsEmptyDeck()) << game;
        rules.Deal();
    }
    EXPECT_TRUE(rules.m_deck.empty());
    EXPECT_EQ(rules.User(PLAYER).m_predictJudgeCard, 0);
    EXPECT_EQ(rules.User(ENEMY).m_predictJudgeCard, 0);
    EXPECT_EQ(rules.DrawCard(), -1);
}

TEST_F(ChipsPokerRulesTest, TheChanceCountsTheCardsLeftThatWinOrDraw) {
    Rules rules;
    rules.m_deck = {Card(1), Card(5), Card(9), Card(9, Mark::HEART), Card(12)};
    // Against a nine: the nines draw and the queen wins; the ace and the five lose.
    EXPECT_FLOAT_EQ(rules.PredictJudgeCard(Card(9, Mark::CLOVER)), 3.0f / 5);
    // Against a king only the ace wins.
    EXPECT_FLOAT_EQ(rules.PredictJudgeCard(Card(13)), 1.0f / 5);
}

TEST_F(ChipsPokerRulesTest, TheBetStaysBetweenTheLeastAndTheMost) {
    // Five chips left in hand, fee 1: the bet stops at five.
    Rules rules = Table(1, 5, 30);
    EXPECT_EQ(rules.GetBetMax(), 5);
    rules.m_playerTmpBetCount = rules.GetBetMin();
    for (int up = 0; up < 9; ++up) rules.StepPlayerBet(1);
    EXPECT_EQ(rules.m_playerTmpBetCount, 5);
    for (int down = 0; down < 9; ++down) rules.StepPlayerBet(-1);
    EXPECT_EQ(rules.m_playerTmpBetCount, 1);

    // With nothing left in her hand the most lies below the least: up keeps the bet where it is, never lower.
    rules = Table(3, 20, 0);
    rules.m_playerTmpBetCount = rules.GetBetMin();
    ASSERT_LT(rules.GetBetMax(), rules.GetBetMin());
    rules.StepPlayerBet(1);
    EXPECT_EQ(rules.m_playerTmpBetCount, 3);
}

TEST_F(ChipsPokerRulesTest, SheBetsInProportionToHerChance) {
    Rules rules = Table(1, 40, 40);
    rules.User(ENEMY).m_predictJudgeCard = 0.5f;
    Rules::AIChoice choice = rules.DecideAIAction();
    EXPECT_EQ(choice.m_action, BET);
    EXPECT_EQ(choice.m_bet, 5);
    EXPECT_EQ(choice.m_line, "ドヤァー！");

    // A poor chance in her second turn still meets the player's bet.
    rules.m_turnCount = 1;
    rules.ApplyAction(PLAYER, BET, 4);
    rules.User(ENEMY).m_predictJudgeCard = 0;
    choice = rules.DecideAIAction();
    EXPECT_EQ(choice.m_action, CALL);
    EXPECT_EQ(choice.m_bet, 4);
    EXPECT_EQ(choice.m_line, "ドキドキ");

    // In the fourth action a raise becomes a call, and she keeps her line.
    rules.m_turnCount = 3;
    rules.User(ENEMY).m_predictJudgeCard = 1;
    choice = rules.DecideAIAction();
    EXPECT_EQ(choice.m_action, CALL);
    EXPECT_EQ(choice.m_line, "ドヤァー！");
}

TEST_F(ChipsPokerRulesTest, TheBettingEndsOnEvenBetsADropOrTheFourthAction) {
    Rules rules = Table(1, 40, 40);
    rules.m_turnCount = 1;
    EXPECT_FALSE(rules.IsUserActionFinished());
    rules.m_turnCount = 2;
    EXPECT_TRUE(rules.IsUserActionFinished());
    rules.ApplyAction(PLAYER, RAISE, 6);
    EXPECT_FALSE(rules.IsUserActionFinished());
    rules.m_turnCount = 4;
    EXPECT_TRUE(rules.IsUserActionFinished());
    rules.m_turnCount = 1;
    rules.ApplyAction(ENEMY, DROP, 0);
    EXPECT_TRUE(rules.IsUserActionFinished());
}

TEST_F(ChipsPokerRulesTest, TheWinnerOfADropMayRaiseTheFeeUpToTen) {
    // He drops with fee 3: she takes the pot and raises the fee to 4.
    Rules rules = Table(3, 20, 20);
    rules.ApplyAction(PLAYER, DROP, 0);
    Rules::Settlement settlement = rules.Settle();
    EXPECT_EQ(settlement.m_issue, DROP_PLAYER);
    EXPECT_EQ(rules.User(ENEMY).m_chipCount, 26);
    EXPECT_EQ(rules.m_parentUserIndex, ENEMY);
    ASSERT_TRUE(rules.IsEnemyRightToRaise());
    rules.ApplyAction(ENEMY, FORCE_RAISE, 0);
    EXPECT_EQ(rules.m_forceBetCount, 4);
    EXPECT_EQ(rules.m_judgeIssue, NOTYET);

    // She drops with fee 10: he takes the pot, and nobody may raise.
    rules = Table(10, 20, 20);
    rules.ApplyAction(ENEMY, DROP, 0);
    settlement = rules.Settle();
    EXPECT_EQ(rules.User(PLAYER).m_chipCount, 40);
    EXPECT_FALSE(rules.IsPlayerRightToRaise());
    rules.ClearGame();
    EXPECT_EQ(rules.m_judgeIssue, NOTYET);
    EXPECT_EQ(rules.GetBetMin(), 0);
}

TEST_F(ChipsPokerRulesTest, ADrawReturnsHalfThePotToEachAndLosesAnOddChip) {
    Rules rules = Table(1, 30, 30);
    rules.User(PLAYER).m_cardIndex = Card(7, Mark::HEART);
    rules.User(ENEMY).m_cardIndex = Card(7, Mark::SPADE);
    rules.ApplyAction(PLAYER, RAISE, 4);
    const Rules::Settlement settlement = rules.Settle();
    rules.ClearGame();
    EXPECT_EQ(settlement.m_issue, DRAW);
    EXPECT_EQ(settlement.m_pot, 5);
    EXPECT_EQ(rules.User(PLAYER).m_chipCount, 27 + 2);
    EXPECT_EQ(rules.User(ENEMY).m_chipCount, 30 + 2);
    EXPECT_EQ(rules.TotalChips(), 62 - 1);
}

TEST_F(ChipsPokerRulesTest, SeededMatchesEndAndNoChipIsMadeOrLostButAnOddOneInADraw) {
    constexpr int kMatches = 2000;
    int longest = 0;
    for (int seed = 0; seed < kMatches; ++seed) {
        Random::Seed(seed);
        const MatchResult result = PlayMatch();
        ASSERT_LT(result.m_games, 5000) << seed;
        ASSERT_LE(result.m_longestBetting, 4) << seed;
        longest = std::max(longest, result.m_games);
        if (HasFailure()) FAIL() << "seed " << seed;
    }
    EXPECT_LT(longest, 1000);
}

class ChipsPokerTest : public CardGameTest<KVO_IndianPoker> {
protected:
    /// Hiragana and katakana are U+3040 to U+30FF, which UTF-8 writes from E3 81 80 to E3 83 BF.
    static bool ContainsKana(const std::string& a_text) {
        for (size_t index = 0; index + 1 < a_text.size(); ++index) {
            const auto lead = static_cast<unsigned char>(a_text[index]);
            const auto next = static_cast<unsigned char>(a_text[index + 1]);
            if (lead == 0xE3 && next >= 0x81 && next <= 0x83) return true;
        }
        return false;
    }

    KVO_IndianPoker& Begin() {
        Enter("IndianPokerChips");
        return Find<KVO_IndianPoker>();
    }

    void Tap(const KVO_UIButton* a_button) { m_game.Tap(PixelOf(a_button->GetNode())); }

    void WaitForPanel(const KVO_IndianPoker& a_game) {
        m_game.WaitUntil([&] { return a_game.IsSelectOpen(); }, "the player's panel", 120);
    }
};

TEST_F(ChipsPokerTest, ABotWinsAMatchByTapsStartingAgainAfterALoss) {
    constexpr double kLongestMatch = 3600;
    constexpr int kMostMatches = 6;
    constexpr int kFramesBetweenLooks = 15;
    Enter("IndianPokerChips");
    for (int match = 1;; ++match) {
        const KVO_IndianPoker& game = Find<KVO_IndianPoker>();
        EXPECT_EQ(game.User(PLAYER).m_chipCount, Rules::DEFAULT_CHIP_COUNT);
        ChipsPokerBot bot(game);
        int frame = 0;
        m_game.WaitUntil(
            [&] {
                // Every fixed text has its English: no kana reaches the screen.
                if (++frame % kFramesBetweenLooks == 0 && ContainsKana(m_game.Dump())) {
                    ADD_FAILURE() << m_game.Dump();
                    return true;
                }
                bot.Play();
                return game.IsMatchOver();
            },
            "the end of the match", kLongestMatch);
        ASSERT_FALSE(HasFailure());
        m_game.Release();
        EXPECT_GT(game.m_gameCount, 1);
        EXPECT_EQ(game.TotalChips() + game.LostChips(), 2 * Rules::DEFAULT_CHIP_COUNT);
        EXPECT_TRUE(m_game.Shows("Game over"));
        if (game.User(ENEMY).m_chipCount < 0) break;
        ASSERT_LT(game.User(PLAYER).m_chipCount, 0);
        ASSERT_LT(match, kMostMatches) << "no win";
        m_game.TapWhenReady("RestartSlot");
        m_game.WaitUntil([] { return KVO_System::SceneManager()->IsBusy(); }, "the reload");
        m_game.WaitScene("IndianPokerChips");
    }
    m_game.TapWhenReady("GiveupSlot");
    m_game.TapWhenReady("Yes");
    m_game.WaitScene("Home");
}

TEST_F(ChipsPokerTest, TapsOnAClosedPanelChangeNothing) {
    const KVO_IndianPoker& game = Begin();
    const auto tapAll = [&] {
        for (const KVO_UIButton* button :
             {game.DecideButton(), game.CancelButton(), game.BetUpButton(), game.BetDownButton()}) {
            Tap(button);
        }
    };
    // Through the fee, the shuffle, the deal and her first turn, whichever comes first. A bet up or down, a bet or
    // a fold would show in the player's bet or his last action.
    while (!game.IsSelectOpen()) {
        tapAll();
        if (game.IsSelectOpen()) break;
        EXPECT_LE(game.m_playerTmpBetCount, game.m_forceBetCount);
        EXPECT_THAT(game.User(PLAYER).m_action, AnyOf(NONE, JOIN));
        EXPECT_EQ(game.User(PLAYER).m_chipCount + game.User(PLAYER).m_betCount, Rules::DEFAULT_CHIP_COUNT);
        m_game.Wait(0.2);
    }
    WaitForPanel(game);
    EXPECT_TRUE(KVO_System::UICommon()->Header()->UIGameMenuButton()->buttonEnabled());

    // While the panel fades out after a bet, its other buttons are still on the screen.
    const int bet = game.m_playerTmpBetCount;
    Tap(game.DecideButton());
    tapAll();
    m_game.WaitUntil([&] { return game.User(PLAYER).m_actionState == Rules::UserActionState::Finished; }, "the bet");
    EXPECT_NE(game.m_judgeIssue, DROP_PLAYER);
    EXPECT_THAT(game.User(PLAYER).m_action, AnyOf(BET, CALL));
    EXPECT_EQ(game.m_playerTmpBetCount, bet);
}

TEST_F(ChipsPokerTest, BetUpStopsAtTheMostAndDownAtTheLeast) {
    const KVO_IndianPoker& game = Begin();
    WaitForPanel(game);
    const int least = game.GetBetMin();
    m_game.Wait(0.5);
    for (int tap = 0; tap < 14; ++tap) Tap(game.BetUpButton());
    EXPECT_EQ(game.m_playerTmpBetCount, game.GetBetMax());
    EXPECT_EQ(game.DecideAction(), game.m_turnCount == 0 ? BET : RAISE);
    EXPECT_TRUE(m_game.Shows(game.m_turnCount == 0 ? "Bet" : "Raise"));
    for (int tap = 0; tap < 14; ++tap) Tap(game.BetDownButton());
    EXPECT_EQ(game.m_playerTmpBetCount, least);
}

TEST_F(ChipsPokerTest, GivingUpInTheMiddleLeavesNothingBehind) {
    const KVO_IndianPoker& game = Begin();
    WaitForPanel(game);
    Tap(game.CancelButton());
    m_game.Wait(1);
    GiveUp();
    m_game.Wait(3);
    for (const char* text : {"You fold", "Soruna takes", "Your turn", "Soruna’s turn", "Oh, you’re folding?"})
        EXPECT_FALSE(m_game.Shows(text)) << text;
    EXPECT_FALSE(KVO_System::UICommon()->CollisionBlock()->IsActive());
}

TEST_F(ChipsPokerTest, ALeftoverInputBlockIsLoweredOnEntry) {
    KVO_System::UICommon()->CollisionBlock()->SetActive(true);
    const KVO_IndianPoker& game = Begin();
    EXPECT_FALSE(KVO_System::UICommon()->CollisionBlock()->IsActive());
    WaitForPanel(game);
    Tap(game.DecideButton());
    m_game.WaitUntil([&] { return game.User(PLAYER).m_action == BET; }, "the player's bet");
}

}  // namespace
