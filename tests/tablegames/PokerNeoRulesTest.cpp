// The live Indian poker's rules and the heroine's mind, without the screen.

#include <set>

#include "framework/tables/KVO_Parameter.h"
#include "support/EngineTest.h"
#include "tablegames/pokerneo/PokerNeoHeroine.h"

using namespace engine;
using namespace testing;
using namespace poker_neo;

namespace {

// A card is either in the deck or in m_dealt, so the two have to add up to this number; Draw
// checks it after each card.
constexpr int kDeckSize = 52;

/// One match between her and a player who either picks any button he may, or peeks at his card.
class Referee {
public:
    enum class Player { Random, Peeking };

    // The heroine works on these very hands and AI values, not on copies, so they are declared
    // before her, and a Referee must stay where it was built. The row is held by reference too and
    // has to outlive the match. Her limit of wins comes from m_losingCount, the count at which the
    // player loses.
    Referee(const KVO_List_IndianPokerNeoParam& a_row, Player a_player)
        : m_row(a_row), m_player(a_player), m_heroine(KVO_Parameter::Shared(), m_row, m_ai, m_you, m_her) {
        m_you.m_winCountMax = a_row.m_winningCount;
        m_you.m_changeCountMax = a_row.m_yourChangeCount;
        m_her.m_winCountMax = a_row.m_losingCount;
        m_her.m_changeCountMax = a_row.m_enmeyChangeCount;
        m_deck.Init();
    }

    /// Plays to the end, or gives up after far more turns than any match needs. Returns whether it ended.
    bool Play() {
        constexpr int kMostTurns = 4000;
        for (int games = 0; !HasWonMatch(m_you) && !HasWonMatch(m_her); ++games) {
            BeginGame(m_you);
            BeginGame(m_her);
            // This is set, not added: what the turns of the last game brought is dropped, and only
            // the share for games played remains, 0 in the first game and three times
            // m_ReadingUpGame in the fourth.
            m_ai.m_readingAdd = m_row.m_ReadingUpGame * static_cast<float>(games);
            // The refill has to come before the shuffle and the deal. It makes the deck whole
            // again, so the record of dealt cards is emptied with it; otherwise the sum checked in
            // Draw would exceed 52.
            if (RefillIfShort(m_deck, m_you, m_her)) {
                m_dealt.clear();
                ++m_refills;
            }
            m_deck.Shuffle();
            Draw(m_you);
            Draw(m_her);
            m_heroine.CardReaction();
            for (bool isOver = false; !isOver;) {
                if (++m_turns > kMostTurns) return false;
                isOver = PlayersTurn() || HerTurn();
            }
            ++m_games;
        }
        return true;
    }

    int Games() const { return m_games; }
    int Refills() const { return m_refills; }
    int Turns() const { return m_turns; }
    const Hand& You() const { return m_you; }
    const Hand& Her() const { return m_her; }

private:
    void Draw(Hand& a_hand) {
        Deal(a_hand, m_deck);
        a_hand.m_isForecast = false;
        // These assertions return from Draw alone: the match plays on, but the test has failed.
        ASSERT_GE(a_hand.m_cardId, 0) << "the deck ran dry";
        ASSERT_TRUE(m_dealt.insert(a_hand.m_cardId).second) << "card " << a_hand.m_cardId << " was dealt twice";
        ASSERT_EQ(m_deck.GetCount() + std::ssize(m_dealt), kDeckSize);
    }

    void Change(Hand& a_hand) {
        EXPECT_TRUE(a_hand.HasChangesLeft());
        ++a_hand.m_changeCount;
        Draw(a_hand);
    }

    /// True when the game has ended.
    bool PlayersTurn() {
        if (IsTurnSkipped(m_you, m_her)) return false;
        m_ai.m_readingAdd += m_row.m_AIReadingUpTurn;
        // OpenPanel uses up the mark of a pass made in the turn before, so it may run only once a
        // turn. A new pass is marked after it, and so still holds when the next panel opens.
        const Panel panel = OpenPanel(m_you, m_her);
        EXPECT_FALSE(panel.m_isInterrupt && panel.m_isLookShown) << "a confirmation offers no pass";
        m_you.m_chooser = Choose(panel);
        if (m_you.m_chooser == CHOOSER::LOOK) m_you.m_isLastPass = true;
        bool isCancelled = false;
        switch (ResolvePlayer(m_you, m_her, panel.m_isInterrupt, isCancelled)) {
            case TurnEffect::Change:
                Change(m_you);
                m_heroine.CardReaction();
                m_heroine.ChangeReaction();
                return false;
            case TurnEffect::Duel: Duel(m_you, m_her); return true;
            default: return false;
        }
    }

    CHOOSER Choose(const Panel& a_panel) const {
        // The duel is always on offer, so the list is never empty. The order matters to the
        // peeking player: unless his card is strictly higher, he takes entry 1, a change if he may
        // make one, else a pass, and duels only when nothing else is left.
        std::vector<CHOOSER> choices = {CHOOSER::DUEL};
        if (a_panel.m_isChangeEnabled) choices.push_back(CHOOSER::CHANGE);
        if (a_panel.m_isLookShown && a_panel.m_isLookEnabled) choices.push_back(CHOOSER::LOOK);
        if (m_player == Player::Random) return choices[Random::Range(0, static_cast<int>(choices.size()))];
        if (m_you.m_cardPower > m_her.m_cardPower) return CHOOSER::DUEL;
        return choices.size() > 1 ? choices[1] : CHOOSER::DUEL;
    }

    bool HerTurn() {
        if (IsTurnSkipped(m_her, m_you)) return false;
        // Both are read before she plans, so that her choice is judged by the state she made it
        // in.
        const bool hadChanges = m_her.HasChangesLeft();
        const bool mayPass = m_you.m_chooser != CHOOSER::DUEL && !m_her.m_isLastPass;
        const TurnPlan plan = m_heroine.PlanTurn();
        EXPECT_NE(plan.m_choice, CHOOSER::NONE) << "her weights always leave her a choice";
        EXPECT_TRUE(hadChanges || plan.m_choice != CHOOSER::CHANGE);
        EXPECT_TRUE(mayPass || plan.m_choice != CHOOSER::LOOK);
        bool isCancelled = false;
        switch (ResolveHeroine(m_her, m_you, plan.m_choice, isCancelled)) {
            case TurnEffect::Change:
                Change(m_her);
                // What she had read belonged to the discarded card, so all of it goes, the share
                // for earlier games included. His later turns build it up again from 0, while his
                // own change leaves it alone.
                m_ai.m_readingAdd = 0;
                m_heroine.MyChangeReaction();
                return false;
            case TurnEffect::Duel: Duel(m_you, m_her); return true;
            default: return false;
        }
    }

    const KVO_List_IndianPokerNeoParam& m_row;
    Player m_player;
    AIInfo m_ai;
    Hand m_you;
    Hand m_her;
    PokerNeoHeroine m_heroine;
    KVO_TrumpDeck m_deck;
    std::set<int> m_dealt;
    int m_games = 0;
    int m_turns = 0;
    int m_refills = 0;
};

class PokerNeoRulesTest : public EngineTest {
protected:
    /// Her row with every chance switched off, and a full reading unless said.
    static KVO_List_IndianPokerNeoParam Plain(float a_reading = 100) {
        // A reading of 100 lets her know her card exactly. The three zeros are the shifts of her
        // forecast after 0, 1 and 2 changes.
        return {.m_winningCount = 3,
                .m_losingCount = 3,
                .m_yourChangeCount = 2,
                .m_enmeyChangeCount = 2,
                .m_AIReadingBase = a_reading,
                .m_AIReadingChangeAdd = {0, 0, 0},
                .m_AIPokerFaceTrash = 0};
    }

    static Hand WithPower(int a_power, int a_changeCountMax = 2) {
        Hand hand;
        hand.m_cardPower = a_power;
        // The number of a card of that power, for its power type.
        for (int number = 1; number <= 13; ++number) {
            // Power 0 finds number 8, and power 6 finds the ace, number 1. A power outside -6 to 6
            // finds none and leaves the number as Hand sets it up.
            if (GetCardPower(number) == a_power) hand.m_cardNumber = number;
        }
        hand.m_changeCountMax = a_changeCountMax;
        return hand;
    }
};

TEST_F(PokerNeoRulesTest, EverySeededMatchEndsWithNoCardLostOrDoubledAndOnlyLegalMoves) {
    std::vector<KVO_List_IndianPokerNeoParam> rows = KVO_Parameter::Shared().IndianPokerNeo();
    ASSERT_THAT(rows, SizeIs(3));
    // A match of ten duels each uses the deck up, and must go on with it filled again.
    KVO_List_IndianPokerNeoParam& longest = rows.emplace_back(rows.back());
    // The reference stays valid because rows does not grow again. This row differs from the one it
    // was copied from only in the ten wins needed on both sides.
    longest.m_winningCount = longest.m_losingCount = 10;

    std::vector<double> winRates;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        int peekingWins = 0;
        int refills = 0;
        constexpr int kMatches = 1500;
        for (int seed = 0; seed < kMatches; ++seed) {
            // There are four rows, so the factor of 7 gives every match of every row a seed of its
            // own.
            Random::Seed(seed * 7 + index);
            const auto player = seed % 2 == 0 ? Referee::Player::Random : Referee::Player::Peeking;
            Referee match(rows[index], player);
            ASSERT_TRUE(match.Play()) << "row " << index << ", seed " << seed;
            // Exactly one side may have won, so a match that both had won would fail here as well.
            ASSERT_NE(HasWonMatch(match.You()), HasWonMatch(match.Her()));
            refills += match.Refills();
            if (player == Referee::Player::Peeking && HasWonMatch(match.You())) ++peekingWins;
        }
        winRates.push_back(peekingWins / (kMatches / 2.0));
        if (index == 3) {
            EXPECT_GT(refills, kMatches / 2) << "long matches use the deck up";
        }
    }
    // A player who knew his card would win at every difficulty, and less often at the harder ones.
    EXPECT_GT(winRates[2], 0.6);
    EXPECT_GT(winRates[0], winRates[1]);
    EXPECT_GT(winRates[1], winRates[2]);
}

TEST_F(PokerNeoRulesTest, TheDeckIsFilledAgainBeforeAGameThatItCouldNotFinish) {
    // Two opening cards and 3 + 2 possible changes make 7, the fewest cards a game may start with;
    // six bring the refill.
    Hand you = WithPower(0, 3);
    Hand her = WithPower(0, 2);
    KVO_TrumpDeck deck;
    deck.Init();
    while (deck.GetCount() > 7) deck.DrawTop();
    EXPECT_FALSE(RefillIfShort(deck, you, her)) << "seven cards see a game of five changes through";
    deck.DrawTop();
    EXPECT_TRUE(RefillIfShort(deck, you, her));
    EXPECT_EQ(deck.GetCount(), kDeckSize);
}

TEST_F(PokerNeoRulesTest, ThePowersRankTheTwoLowestAndTheAceHighest) {
    EXPECT_EQ(GetCardPower(2), -6);
    EXPECT_EQ(GetCardPower(8), 0);
    EXPECT_EQ(GetCardPower(13), 5);
    EXPECT_EQ(GetCardPower(1), 6);
    EXPECT_EQ(GetCardPower(0), 7) << "the card of an empty deck";
    // Steps of exactly one, together with -6 for the 2, fix the powers up to the king: the number
    // less 8. The ace stands outside this row, with 6 above the king's 5.
    for (int number = 3; number <= 13; ++number) EXPECT_EQ(GetCardPower(number), GetCardPower(number - 1) + 1);
    // The type is looked up by number, not by power. Both ends of each group are tried: 2 to 6, 7
    // to 9, and 10 up to the ace.
    const std::vector<int> types = {GetCardPowerType(2), GetCardPowerType(6),  GetCardPowerType(7),
                                    GetCardPowerType(9), GetCardPowerType(10), GetCardPowerType(1)};
    EXPECT_THAT(types, ElementsAre(-1, -1, 0, 0, 1, 1));
}

TEST_F(PokerNeoRulesTest, ThePanelForbidsAPassInTheTurnAfterOneAndEverythingButTheDuelWithoutChanges) {
    // The second argument is the limit of changes, so he has none at all here and loses the pass
    // along with the change.
    Hand you = WithPower(0, 0);
    Hand her = WithPower(0);
    Panel panel = OpenPanel(you, her);
    EXPECT_FALSE(panel.m_isChangeEnabled);
    EXPECT_FALSE(panel.m_isLookEnabled);

    you.m_changeCountMax = 2;
    you.m_isLastPass = true;
    panel = OpenPanel(you, her);
    EXPECT_TRUE(panel.m_isChangeEnabled);
    EXPECT_FALSE(panel.m_isLookEnabled);
    EXPECT_TRUE(OpenPanel(you, her).m_isLookEnabled) << "only the next turn";

    her.m_chooser = CHOOSER::DUEL;
    EXPECT_FALSE(OpenPanel(you, her).m_isLookShown);
    you.m_chooser = CHOOSER::DUEL;
    EXPECT_TRUE(OpenPanel(you, her).m_isInterrupt);
}

TEST_F(PokerNeoRulesTest, AChangeInAConfirmationTakesBackTheOtherSidesDuel) {
    Hand you = WithPower(0);
    Hand her = WithPower(0);
    you.m_chooser = her.m_chooser = CHOOSER::DUEL;
    bool isCancelled = false;
    // Her choice comes in as an argument and is written to her hand, whereas his is read from his
    // hand, which is why the test sets it before calling ResolvePlayer.
    EXPECT_EQ(ResolveHeroine(her, you, CHOOSER::CHANGE, isCancelled), TurnEffect::Change);
    EXPECT_TRUE(isCancelled);
    EXPECT_EQ(you.m_chooser, CHOOSER::NONE);
    EXPECT_EQ(her.m_chooser, CHOOSER::CHANGE);

    you.m_chooser = her.m_chooser = CHOOSER::DUEL;
    EXPECT_EQ(ResolveHeroine(her, you, CHOOSER::DUEL, isCancelled), TurnEffect::Duel);
    you.m_chooser = CHOOSER::CHANGE;
    EXPECT_EQ(ResolvePlayer(you, her, true, isCancelled), TurnEffect::Change);
    EXPECT_TRUE(isCancelled);
    EXPECT_EQ(her.m_chooser, CHOOSER::NONE);
}

TEST_F(PokerNeoRulesTest, HerForecastWindowWidensWithWhatSheHasNotRead) {
    struct Case {
        float m_reading;
        int m_truth;
        int m_shift;
        int m_min, m_max;
    };
    // A reading of 50 with a truth of 0 gives -3 to 3; 70 with a truth of 5 gives 3 to 7, cut to
    // 6. The readings 92.4 and 92.3 lie on either side of the step from no width to a width of
    // one. The shift moves the window: 5 + 2 = 7 is cut to 6, while -5 - 3 stays at -8.
    for (const Case& c : {Case{100, 3, 0, 3, 3}, Case{0, 0, 0, -6, 6}, Case{0, 6, 0, -6, 6}, Case{50, 0, 0, -3, 3},
                          Case{70, 5, 0, 3, 6}, Case{92.4f, -6, 0, -6, -6}, Case{92.3f, -6, 0, -6, -5},
                          Case{100, 5, 2, 6, 6}, Case{100, -5, -3, -8, -8}}) {
        KVO_List_IndianPokerNeoParam row = Plain(c.m_reading);
        row.m_AIReadingChangeAdd = {c.m_shift};
        AIInfo ai;
        const Hand you = WithPower(0);
        Hand her = WithPower(c.m_truth);
        // No window expected here reaches 99, so a bound left unwritten fails.
        int min = 99;
        int max = 99;
        PokerNeoHeroine(KVO_Parameter::Shared(), row, ai, you, her).GetAICardForecast(min, max);
        EXPECT_EQ(min, c.m_min) << c.m_reading << " " << c.m_truth;
        EXPECT_EQ(max, c.m_max) << c.m_reading << " " << c.m_truth;
    }
}

TEST_F(PokerNeoRulesTest, KnowingHerCardSheDuelsAWinnerAndWeighsAChangeAgainstALoser) {
    const KVO_List_IndianPokerNeoParam row = Plain();
    AIInfo ai;
    Hand you = WithPower(2);
    Hand her = WithPower(4);
    PokerNeoHeroine heroine(KVO_Parameter::Shared(), row, ai, you, her);
    heroine.PlanTurn();
    EXPECT_EQ(ai.m_forecastPower, 4);
    EXPECT_FLOAT_EQ(ai.m_commandChangeWeight, 0.1f);
    EXPECT_FLOAT_EQ(ai.m_commandDuelWeight, 1000);

    // The heroine refers to this hand, so the new card reaches her without building her again. The
    // player now leads by 3, and one more makes 4 * 150 = 600 for the change against 500.1 for the
    // duel: the change weighs more, but a losing duel stays possible.
    her = WithPower(-1);
    heroine.PlanTurn();
    EXPECT_FLOAT_EQ(ai.m_commandChangeWeight, (2 + 1 + 1) * 150.0f);
    EXPECT_FLOAT_EQ(ai.m_commandDuelWeight, 5 * 100 + 0.1f);
    EXPECT_FLOAT_EQ(ai.m_commandLookWeight, 0) << "a reading of 100 leaves her a window of no width";
}

TEST_F(PokerNeoRulesTest, WithNoChangesLeftAndHisDuelStandingSheAlwaysDuels) {
    const KVO_List_IndianPokerNeoParam row = Plain(0);
    AIInfo ai;
    Hand you = WithPower(6);
    Hand her = WithPower(-6, 0);
    you.m_chooser = CHOOSER::DUEL;
    PokerNeoHeroine heroine(KVO_Parameter::Shared(), row, ai, you, her);
    // Her choice is drawn at random, so a single turn would prove little. With the change and the
    // pass both barred, all fifty must agree.
    for (int turn = 0; turn < 50; ++turn) EXPECT_EQ(heroine.PlanTurn().m_choice, CHOOSER::DUEL);
}

TEST_F(PokerNeoRulesTest, ADuelWeightBelowZeroIsFlooredSoThatSheStillChooses) {
    const KVO_List_IndianPokerNeoParam row = Plain();
    AIInfo ai;
    Hand you = WithPower(6);
    Hand her = WithPower(-6, 0);
    you.m_chooser = CHOOSER::DUEL;
    // This lies far below any card's power and pushes the duel's weight under zero. The test calls
    // Weights directly, because PlanTurn would write a forecast of its own over it.
    ai.m_forecastPower = -14;
    PokerNeoHeroine heroine(KVO_Parameter::Shared(), row, ai, you, her);
    const auto weights = heroine.Weights(false);
    EXPECT_FLOAT_EQ(weights[static_cast<int>(CHOOSER::DUEL)], PokerNeoHeroine::kLeastDuelWeight);
    EXPECT_EQ(PokerNeoHeroine::Draw(weights, 0.5f), CHOOSER::DUEL);
    EXPECT_EQ(PokerNeoHeroine::Draw(weights, 1), CHOOSER::DUEL);
}

TEST_F(PokerNeoRulesTest, SheNeverPassesTwiceInARowNorWhileHisDuelStands) {
    KVO_List_IndianPokerNeoParam row = Plain(0);
    // The huge rate makes a pass all but certain wherever it has any weight, so its absence
    // further down shows that it is barred and not merely unlucky. The reading is 0 because a full
    // one would leave the pass no weight.
    row.m_AILookRate = 1000000;
    AIInfo ai;
    Hand you = WithPower(0);
    Hand her = WithPower(0);
    PokerNeoHeroine heroine(KVO_Parameter::Shared(), row, ai, you, her);
    EXPECT_EQ(heroine.PlanTurn().m_choice, CHOOSER::LOOK);
    her.m_isLastPass = true;
    EXPECT_NE(heroine.PlanTurn().m_choice, CHOOSER::LOOK);
    you.m_chooser = CHOOSER::DUEL;
    EXPECT_NE(heroine.PlanTurn().m_choice, CHOOSER::LOOK);
}

TEST_F(PokerNeoRulesTest, TheAllowanceMakesHerBelieveSheIsBelowAPlayerWhomSheBeats) {
    KVO_List_IndianPokerNeoParam row = Plain();
    // At a rate of 1 the allowance applies in every turn. With a full reading she would otherwise
    // believe in 5, her true power; now her guess must stay between -6 and -1, under the player's
    // 1.
    row.m_AIAllowanceRate = 1;
    AIInfo ai;
    const Hand you = WithPower(1);
    Hand her = WithPower(5);
    PokerNeoHeroine heroine(KVO_Parameter::Shared(), row, ai, you, her);
    for (int turn = 0; turn < 50; ++turn) {
        heroine.PlanTurn();
        EXPECT_LE(ai.m_forecastPower, -1);
        EXPECT_GE(ai.m_forecastPower, -6);
    }
}

TEST_F(PokerNeoRulesTest, HerOwnChangeIsJudgedAgainstHerGuessAndHisCard) {
    struct Case {
        int m_discarded, m_guess, m_player;
        std::vector<int> m_groups;
    };
    // The last group tells how the discarded card stood against the player's: 74013 if it would
    // have won, as 6 against 2, 74014 for a tie and 74015 for a loss. The groups before it come
    // from comparing that card with her guess; a miss of only 1, as with 2 and 1, adds none.
    for (const Case& c :
         {Case{6, -3, 2, {74001, 74009, 74013}}, Case{-6, 3, 2, {74005, 74012, 74015}}, Case{0, 3, 0, {74010, 74014}},
          Case{0, 5, 0, {74011, 74014}}, Case{2, 1, 0, {74013}}, Case{3, 3, 0, {74006, 74013}}}) {
        const KVO_List_IndianPokerNeoParam row = Plain();
        AIInfo ai;
        ai.m_forecastPower = c.m_guess;
        const Hand you = WithPower(c.m_player);
        Hand her = WithPower(0);
        her.m_cardPowerLast = c.m_discarded;
        const Reaction reaction = PokerNeoHeroine(KVO_Parameter::Shared(), row, ai, you, her).MyChangeReaction();
        EXPECT_EQ(reaction.m_groups, c.m_groups) << c.m_discarded << " against " << c.m_guess;
    }
}

TEST_F(PokerNeoRulesTest, AFakeReactionIsGivenAwayOnlyWhenItDiffersFromTheTrueOne) {
    struct Case {
        int m_true, m_fake;
        std::vector<int> m_groups;
        int m_fakeCount;
    };
    // A 0 means no reaction. With no true one, the fake is shown alone and not counted; with no
    // fake, the true one is shown. A true value of -1 does count as different, so the fake is
    // followed by 75000, the group that gives it away.
    for (const Case& c :
         {Case{70017, 70017, {70017}, 0}, Case{70017, 70016, {70016, 75000}, 1}, Case{-1, 70016, {70016, 75000}, 1},
          Case{0, 70016, {70016}, 0}, Case{70017, 0, {70017}, 0}, Case{0, 0, {}, 0}}) {
        const Reaction reaction = PokerNeoHeroine::FakeReaction(c.m_true, c.m_fake);
        EXPECT_EQ(reaction.m_groups, c.m_groups) << c.m_true << " " << c.m_fake;
        EXPECT_EQ(reaction.m_fakeCount, c.m_fakeCount);
    }
}

TEST_F(PokerNeoRulesTest, HerReactionToHisChangeFollowsItAndAFakeShowsTheOpposite) {
    struct Case {
        int m_before, m_after;
        int m_true, m_fake;
    };
    // A rise in power gives 70018 or 70017, a fall 70016 or 70015. The fake swaps 70018 with 70015
    // and 70017 with 70016. An equal card brings no reaction, and so nothing to fake either.
    for (const Case& c : {Case{-6, -3, 70018, 70015}, Case{-6, 2, 70017, 70016}, Case{5, 4, 70016, 70017},
                          Case{5, -2, 70015, 70018}, Case{3, 3, 0, 0}}) {
        for (const float fakeRate : {0.0f, 1.0f}) {
            KVO_List_IndianPokerNeoParam row = Plain();
            row.m_AIFakeRate = fakeRate;
            row.m_AIPokerFaceTrash = 101;
            AIInfo ai;
            Hand you = WithPower(c.m_after);
            you.m_cardPowerLast = c.m_before;
            Hand her = WithPower(0);
            const Reaction reaction = PokerNeoHeroine(KVO_Parameter::Shared(), row, ai, you, her).ChangeReaction();
            const std::vector<int> expected = c.m_true == 0   ? std::vector<int>{}
                                              : fakeRate == 0 ? std::vector<int>{c.m_true}
                                                              : std::vector<int>{c.m_fake, 75000};
            EXPECT_EQ(reaction.m_groups, expected) << c.m_before << " to " << c.m_after << ", fake " << fakeRate;
        }
    }
}

TEST_F(PokerNeoRulesTest, EveryReactionLookupFindsARowAndHerSecondForecastIsNeverSilent) {
    const KVO_Parameter& tables = KVO_Parameter::Shared();
    for (int power = kLowestPower; power <= kHighestPower; ++power) {
        // The values just below and at 45 and 80 try both sides of those steps. A result of 0
        // passes here, as a row that is found but silent; -1 means that no row was found.
        for (const float face : {0.0f, 44.9f, 45.0f, 79.9f, 80.0f, 100.0f}) {
            EXPECT_NE(tables.GetIndianPokerCardReaction(0, power, face), -1) << power << " " << face;
            EXPECT_NE(tables.GetIndianPokerForecast(0, power, face), -1) << power << " " << face;
        }
    }
    for (int range = 0; range <= 12; ++range) {
        for (const float face : {0.0f, 50.0f, 100.0f}) {
            EXPECT_GT(tables.GetIndianPokerForecast2(0, range, face), 0) << range << " " << face;
        }
    }
    for (const auto& row : tables.IndianPokerNeo()) {
        // There is one entry for each number of changes she can have made, 0 included.
        EXPECT_GE(std::ssize(row.m_AIReadingChangeAdd), row.m_enmeyChangeCount + 1);
        // Two of the 52 cards open a game, which leaves 50 for changes; with more, even a full
        // deck could run dry.
        EXPECT_LE(row.m_yourChangeCount + row.m_enmeyChangeCount, 50);
    }
}

}  // namespace
