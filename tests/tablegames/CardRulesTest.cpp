// The rules of the card games that need no screen.

#include <map>
#include <numeric>
#include <set>

#include "framework/tables/KVO_Parameter.h"
#include "support/EngineTest.h"
#include "tablegames/cards/PairDeal.h"
#include "tablegames/pelmanism/PelmanismMemory.h"
#include "tablegames/speed/SpeedPace.h"
#include "tablegames/speed/SpeedRules.h"

using namespace engine;
using namespace testing;
using Deck = KVO_TrumpDeck;
using enum Deck::CardMarkType;

namespace {

class CardRulesTest : public EngineTest {
protected:
    // Six cards lie on the table with the numbers 1, 2, 3, 1, 2, 3, so cards 0 and 3, 1 and 4, 2
    // and 5 are pairs. The seen cards are recorded in the order given.
    static PelmanismMemory Memory(int a_capacity, float a_oblivionRate, const std::vector<int>& a_seen) {
        PelmanismMemory memory({.m_cardTable = {}, .m_capacity = a_capacity, .m_oblivionRate = a_oblivionRate},
                               {1, 2, 3, 1, 2, 3});
        for (const int card : a_seen) memory.Record(card);
        return memory;
    }

    template <class Pick>
    static std::set<int> Outcomes(Pick a_pick) {
        std::set<int> cards;
        // Gathers the different results of a random pick. With six equally likely cards, the
        // chance that 100 draws miss one is below one in a million.
        for (int attempt = 0; attempt < 100; ++attempt) cards.insert(a_pick());
        return cards;
    }
};

TEST_F(CardRulesTest, IdsNameTheirSprites) {
    // Each suit takes 13 ids, so 22 is 13 + 9, the ten of hearts. Both jokers share one sprite,
    // and ids outside 0 to 53 get x00.
    const std::map<int, std::string> names = {{0, "s01"},  {13, "h01"}, {22, "h10"}, {34, "d09"}, {51, "c13"},
                                              {52, "x14"}, {53, "x14"}, {54, "x00"}, {-1, "x00"}, {-14, "x00"}};
    for (const auto& [id, name] : names) EXPECT_EQ(Deck::GetCardSpriteName(id), name) << id;
}

TEST_F(CardRulesTest, DrawsTakeTheTopmostMatchAndSkipWhatIsNoCard) {
    Deck deck;
    for (const int id : {-1, 43, 4}) deck.AddCard(id);
    // Adds both jokers, 52 and 53, which makes five entries with the -1.
    deck.AddCardMarkType(JOKER);
    EXPECT_EQ(deck.DrawNumber(0), -1);
    EXPECT_EQ(deck.DrawCardMarkType(HEART), -1);
    EXPECT_EQ(deck.GetCount(), 5);
    // Both 43 (39 + 4) and 4 are fives. The one added first is drawn, so the top is the front of
    // the deck.
    EXPECT_EQ(deck.DrawNumber(5), 43);
    EXPECT_EQ(deck.DrawCardMarkType(JOKER), 52);
    EXPECT_EQ(deck.DrawNumber(14), 53);

    deck.Init();
    deck.Shuffle();
    std::vector<int> drawn;
    while (deck.GetCount() > 0) drawn.push_back(deck.DrawTop());
    std::vector<int> ordered(52);
    std::iota(ordered.begin(), ordered.end(), 0);
    EXPECT_NE(drawn, ordered);
    // Init drops what was left over and deals the 52 cards without jokers.
    EXPECT_TRUE(std::ranges::is_permutation(drawn, ordered));
    EXPECT_EQ(deck.DrawTop(), -1);
}

TEST_F(CardRulesTest, LinesAreCentredAndOnlyWholePairsAreDealable) {
    // A line of n cards starts at x = -(n - 1) / 2, so two cards stand at -0.5 and 0.5. The lines
    // are centred in y in the same way.
    EXPECT_THAT(pair_deal::SnapPositions({3, 1, 2}),
                ElementsAre(Vec2(-1, -1), Vec2(0, -1), Vec2(1, -1), Vec2(0, 0), Vec2(-0.5, 1), Vec2(0.5, 1)));
    EXPECT_TRUE(pair_deal::IsDealable({13, 13}));
    // 28 cards are more than the 26 that pass above, 7 is odd, and an empty table has no pair.
    for (const std::vector<int>& table : {std::vector{14, 14}, {4, 3}, {}}) EXPECT_FALSE(pair_deal::IsDealable(table));
}

TEST_F(CardRulesTest, SheTakesARememberedPairUnlessItWasPushedOutOrForgotten) {
    // The rate of 1 makes forgetting certain, so only the protection of a card's own try keeps the
    // pair through the first ForgetAILog.
    PelmanismMemory memory = Memory(3, 1, {0, 1, 3});
    EXPECT_THAT(memory.RememberedPair(), Optional(ElementsAre(3, 0))) << "a pair just seen is opened newest first";
    memory.ForgetAILog();
    EXPECT_THAT(memory.RememberedPair(), Optional(ElementsAre(0, 3))) << "a card is safe in its own try";
    memory.ForgetAILog();
    EXPECT_FALSE(memory.RememberedPair());
    EXPECT_TRUE(memory.Record(3));
    memory.Record(0);
    EXPECT_TRUE(memory.RememberedPair()) << "opening a card again brings it back";

    // With room for two, card 3 pushes out card 0, and the pair is lost.
    EXPECT_FALSE(Memory(2, 0, {0, 1, 3}).RememberedPair());
    EXPECT_EQ(Memory(0, 0, {0, 1, 3}).SecondPick(3, true), 0) << "her second pick draws on all she ever saw";
}

TEST_F(CardRulesTest, AnUnluckyPickAvoidsPairsWhileItCan) {
    const PelmanismMemory memory = Memory(6, 0, {0});
    EXPECT_THAT(Outcomes([&] { return memory.FirstPick(false); }), ElementsAre(1, 2, 3, 4, 5));
    // Card 0 has been seen, so an unlucky pick also leaves out its partner, card 3.
    EXPECT_THAT(Outcomes([&] { return memory.FirstPick(true); }), ElementsAre(1, 2, 4, 5));
    EXPECT_THAT(Outcomes([&] { return memory.SecondPick(1, false); }), ElementsAre(2, 3, 4, 5));
    // Card 4 is left out too, as it would complete the pair with card 1.
    EXPECT_THAT(Outcomes([&] { return memory.SecondPick(1, true); }), ElementsAre(2, 3, 5));
    // The unseen cards 3, 4 and 5 all have a seen partner. With nothing left to choose from, the
    // pick falls back on the whole table.
    EXPECT_THAT(Outcomes([] { return Memory(6, 0, {0, 1, 2}).FirstPick(true); }), SizeIs(6));
}

TEST_F(CardRulesTest, SheClearsThousandsOfTablesByLegalPicks) {
    const auto& rows = KVO_Parameter::Shared().Pelmanism();
    for (int seed = 0; seed < 3000; ++seed) {
        Random::Seed(seed);
        // Even counts from 2 to 26.
        const int count = 2 + 2 * (seed % 13);
        std::vector<int> numbers = pair_deal::Deal(count);
        // A set as large as the deal proves that no card came twice, and -1 would mean a draw from
        // an empty deck.
        ASSERT_THAT(std::set(numbers.begin(), numbers.end()), AllOf(SizeIs(count), Not(Contains(-1))));
        std::ranges::transform(numbers, numbers.begin(), Deck::NumberOf);

        PelmanismMemory memory(rows[seed % rows.size()], numbers);
        std::set<int> taken;
        for (int tries = 0; std::ssize(taken) < count; ++tries) {
            // Bounds the loop, so that a memory which never finds the last pairs fails instead of
            // hanging.
            ASSERT_LT(tries, 200) << seed;
            const auto pair = memory.RememberedPair();
            const bool isUnlucky = memory.RollUnlucky();
            const int first = pair ? pair->front() : memory.FirstPick(isUnlucky);
            // Recorded before the second pick, as a card turned over is known by then.
            memory.Record(first);
            const int second = pair ? pair->back() : memory.SecondPick(first, isUnlucky);
            memory.Record(second);
            ASSERT_TRUE(first != second && !taken.contains(first) && !taken.contains(second)) << seed;
            for (const int card : {first, second}) {
                if (numbers[first] != numbers[second]) continue;
                taken.insert(card);
                // Taken cards must be marked, or later picks could choose them again.
                memory.MarkTaken(card);
            }
            memory.ForgetAILog();
        }
    }
}

TEST_F(CardRulesTest, ASpeedCardFitsItsTwoNeighbours) {
    // The numbers form a ring, so an ace fits on a king and a king on an ace.
    const std::map<int, std::vector<int>> fitting = {{1, {2, 13}}, {7, {6, 8}}, {13, {1, 12}}};
    for (const auto& [top, expected] : fitting) {
        std::vector<int> numbers;
        for (int number = 1; number <= 13; ++number) {
            if (speed_rules::Fits(number, top)) numbers.push_back(number);
        }
        EXPECT_EQ(numbers, expected);
    }
}

TEST_F(CardRulesTest, HerBoostComesAndGoesByHerPlays) {
    const auto modes = [](int a_boostCount) {
        // The boost rate of 9 serves as a mark: a play at that rate is written as B.
        SpeedPace pace({.m_boostCount = a_boostCount,
                        .m_boostFirstCount = 3,
                        .m_boostWaitCount = 4,
                        .m_AIActionSpeedBoostRate = 9});
        std::string plays;
        for (int play = 0; play < 12; ++play) {
            pace.CountPlay();
            // Read before Recover, which ends the tiredness.
            const bool isTired = pace.Mode() == SpeedPace::BoostMode::Tired;
            if (isTired) pace.Recover();
            plays += isTired ? 't' : pace.MoveRate() == 9 ? 'B' : '.';
        }
        return plays;
    };
    // The boost starts on play 3 and lasts two plays, and play 5 is tired. Four plays after that,
    // on play 9, it starts again.
    EXPECT_EQ(modes(2), "..BBt...BBt.");
    // A boost of no plays never starts, and so never tires her.
    EXPECT_EQ(modes(0), "............");
}

}  // namespace
