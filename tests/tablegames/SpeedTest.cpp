/*
 * Plays the card game Speed as whole matches, where a SpeedBot acts for the player, and as rigged
 * positions, where the test drags the cards itself. PlayOut runs the whole matches, checking the
 * piles as it goes and counting the cards at the end. Rig deals, starts the turn-up and overwrites
 * the cards' numbers before play opens. Helpers such as Lead and PlaceCards work on the match that
 * m_speed points at, so it has to be set first, by Deal or from Begin.
 */
#include <set>

#include "drive/bots/SpeedBot.h"
#include "framework/tables/KVO_Parameter.h"
#include "support/CardGameTest.h"
#include "tablegames/speed/KVO_Speed.h"

using namespace testing;
using BreakState = KVO_Speed::BreakState;
using Result = KVO_Speed::Result;
using enum KVO_Speed::PlayerType;

namespace {

constexpr float kQuick = 0.1f;
constexpr float kSleepy = 6;

class SpeedTest : public CardGameTest<KVO_Speed> {
protected:
    void Deal(const std::string& a_scene) {
        m_speed = &Begin(a_scene);
        m_game.WaitUntil([this] { return m_speed->CurrentBreakState() == BreakState::Deck; }, "the deal");
    }

    /// Plays a match to its end, and checks the table in every frame.
    Result PlayOut(const std::string& a_scene, float a_thinkSeconds) {
        Deal(a_scene);
        // The remembered cards belong to an earlier match. m_wasInBreak needs no reset: with no
        // last card the first check judges neither pile, and then sets it.
        m_tops = {};
        SpeedBot bot(*m_speed, a_thinkSeconds);
        PlayUntil(bot, [this] {
            CheckPuts();
            return m_speed->IsGameOver() || HasFailure();
        });
        // A card flying from the stock counts neither in the deck nor in a place, so the total
        // could fall short until it lands.
        m_game.Wait(1);
        CheckAllCardsAreThere();
        return m_speed->CurrentResult();
    }

    /// Outside a break, each new top card fits the last; and it is always drawn above it.
    void CheckPuts() {
        for (const auto side : {Player, Enemy}) {
            const KVO_Speed_Lead& lead = *Lead(side);
            // The present top and count are stored even when the check below is skipped. A pile
            // going from a 5 at count 3 to a 6 at count 4 is judged; an unchanged count shows
            // nothing new, and after a larger jump the card beneath the top is unknown.
            const auto [last, count] = std::exchange(m_tops[lead.Index()], {lead.TopCard(), lead.DeckCount()});
            if (!last || lead.DeckCount() != count + 1) continue;
            EXPECT_GT(lead.TopCard()->Depth(), last->Depth());
            // A turned-up card need not fit. The break may be over by the time the card is seen,
            // so the state from the previous check is used, which is why m_wasInBreak is updated
            // only after both piles.
            const bool isTurnUp = m_wasInBreak && m_speed->Side(side).m_state == KVO_Speed::PlayerState::Idle;
            EXPECT_TRUE(isTurnUp || speed_rules::Fits(lead.TopCard()->Number(), last->Number()));
        }
        m_wasInBreak = m_speed->CurrentBreakState() != BreakState::None;
    }

    void CheckAllCardsAreThere() {
        int held = 0;
        std::set<int> drawnIds;
        for (const auto type : {Player, Enemy}) {
            const KVO_Speed::Player& side = m_speed->Side(type);
            held += side.m_card.m_deck->GetCount() + static_cast<int>(PlaceCards(type).size());
            // The first m_drawCount entries are the cards drawn so far; no id may come twice
            // across both sides.
            for (int index = 0; index < side.m_drawCount; ++index) {
                EXPECT_TRUE(drawnIds.insert(side.m_card.m_cardList[index]->Id()).second);
            }
        }
        EXPECT_EQ(held + Lead(Player)->DeckCount() + Lead(Enemy)->DeckCount(), 52);
        const auto winner = m_speed->CurrentResult() == Result::Win ? Player : Enemy;
        EXPECT_THAT(PlaceCards(winner), IsEmpty());
        EXPECT_EQ(m_speed->Side(winner).m_drawCount, 26);
    }

    KVO_Speed_Lead* Lead(KVO_Speed::PlayerType a_side) const { return m_speed->Side(a_side).m_lead; }

    /// The hint arrows over the player's four places and deck, `v` for one that shows.
    static std::string Arrows() {
        std::string shown;
        for (const char* name : {"Arrow0", "Arrow1", "Arrow2", "Arrow3", "StockArrow"}) {
            shown += Find<KVO_Speed>().GetNode()->FindNearest(name)->IsActive() ? 'v' : '.';
        }
        return shown;
    }

    // Empty places are left out, so an index counts held cards, not places: once place 0 is empty,
    // entry 0 is the card in place 1. Tests that lay several cards therefore take the list first.
    std::vector<KVO_Speed_Card*> PlaceCards(KVO_Speed::PlayerType a_side) const {
        std::vector<KVO_Speed_Card*> cards;
        for (KVO_Speed_Card* card : m_speed->Side(a_side).m_place.m_cardList) {
            if (card) cards.push_back(card);
        }
        return cards;
    }

    /// Starts the easy match with the numbers of both sides' places, and of the two piles, rigged.
    void Rig(const std::array<int, 4>& a_yours, const std::array<int, 4>& a_hers, int a_yourTop, int a_herTop) {
        Deal("Speed");
        m_game.Tap("Yours/Stock");
        m_game.RunFrames(2);
        for (int place = 0; place < 4; ++place) {
            // An id here is the number less one, so a 6 is set as id 5. Repeated numbers give
            // repeated ids, which CheckAllCardsAreThere would reject, so do not count a rigged
            // match with it.
            PlaceCards(Player)[place]->SetId(a_yours[place] - 1);
            PlaceCards(Enemy)[place]->SetId(a_hers[place] - 1);
        }
        // The two cards are still in the air, so the game never sees their true numbers.
        m_speed->Side(Player).m_card.m_cardList[4]->SetId(a_yourTop - 1);
        m_speed->Side(Enemy).m_card.m_cardList[4]->SetId(a_herTop - 1);
        m_game.WaitUntil([this] { return m_speed->CurrentBreakState() == BreakState::None; }, "the turn-up");
    }

    void Drag(const Component* a_from, const Component* a_to) {
        m_game.Drag(PixelOf(a_from->GetNode()), PixelOf(a_to->GetNode()), 4);
    }

    KVO_Speed* m_speed = nullptr;
    std::array<std::pair<const KVO_Speed_Card*, int>, 2> m_tops{};
    bool m_wasInBreak = false;
};

TEST_F(SpeedTest, AQuickHandWinsEachDifficulty) {
    int stage = 0;
    for (const char* scene : {"Speed", "SpeedNormal", "SpeedHard"}) {
        EXPECT_EQ(PlayOut(scene, kQuick), Result::Win) << scene;
        m_game.TapWhenReady("NextSlot/Next");
        m_game.WaitScene("Home");
        EXPECT_NE(Saved("PRM_FLAG_SPEED_CLEAR_" + std::to_string(stage++)), 0);
    }
}

TEST_F(SpeedTest, ASlowHandLosesAndThenMovesNothing) {
    ASSERT_EQ(PlayOut("SpeedHard", kSleepy), Result::Lose);
    KVO_Speed_Card* card = PlaceCards(Player).at(0);
    // With a 5 on the pile, 5 % 13 is id 5, a 6, which would fit during play, so the refusal has
    // to come from the match being over. A 13 wraps to id 0, a 1.
    card->SetId(Lead(Player)->TopCard()->Number() % 13);
    Drag(card, Lead(Player));
    EXPECT_NE(Lead(Player)->TopCard(), card);

    m_game.TapWhenReady("RestartSlot");
    m_game.TapWhenReady("Yes");
    // The game is looked up on each poll, since m_speed was set before the restart.
    m_game.WaitUntil([] { return Find<KVO_Speed>().CurrentBreakState() == BreakState::Deck; }, "a new deal");
    GiveUp();
    EXPECT_EQ(Value("PRM_FLAG_SPEED_CLEAR_2"), 0);
}

TEST_F(SpeedTest, EverySeededMatchEndsByLegalPutsWithNoCardLost) {
    for (int seed = 0; seed < 40 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        // The seed's parity picks the scene and seed % 5 the thinking time, from 0 to 1.2 seconds:
        // seed 7 is SpeedNormal at 0.6. The result is ignored, because the checks are made inside
        // PlayOut.
        PlayOut(seed % 2 == 0 ? "SpeedHard" : "SpeedNormal", 0.3f * static_cast<float>(seed % 5));
    }
}

TEST_F(SpeedTest, RefusedCardsFlyBackAndLaidCardsStay) {
    // Only the 6 fits, and only on the 5; her 2s fit neither 5 nor 4, so she cannot disturb the
    // piles.
    Rig({6, 9, 9, 9}, {2, 2, 2, 2}, 5, 4);
    KVO_Speed_Card* six = PlaceCards(Player)[0];
    const Vec2 place = PixelOf(six->GetNode());
    const KVO_Speed_Card* turnedUp = Lead(Player)->TopCard();

    // By number the 5 would go on her 4, so it is refused for being laid already.
    Drag(turnedUp, Lead(Enemy));
    Drag(PlaceCards(Enemy)[0], Lead(Enemy));
    Drag(six, Lead(Enemy));
    m_game.Wait(0.3);
    m_game.Drag(place, place + Vec2(200, 60));
    m_game.Wait(0.3);
    EXPECT_EQ(Lead(Player)->DeckCount() + Lead(Enemy)->DeckCount(), 2);
    EXPECT_LT(glm::distance(PixelOf(six->GetNode()), place), 0.1f);
    EXPECT_LT(glm::distance(PixelOf(turnedUp->GetNode()), PixelOf(Lead(Player)->GetNode())), 0.1f);

    Drag(six, Lead(Player));
    EXPECT_EQ(Lead(Player)->TopCard(), six);
}

TEST_F(SpeedTest, HerCardIsJudgedAgainWhenItArrives) {
    // Her 6 and the player's 8 both fit the 7, and no other held card fits 7 or 10. His 8 is laid
    // while her 6 is still flying, so the 6 arrives at an 8 and has to go back.
    Rig({8, 12, 12, 12}, {6, 3, 3, 3}, 7, 10);
    KVO_Speed_Card* hers = PlaceCards(Enemy)[0];
    const Vec2 place = PixelOf(hers->GetNode());
    m_game.WaitUntil([&] { return hers->Depth() == KVO_Speed_Card::kMoveDepth; }, "her play");
    KVO_Speed_Card* yours = PlaceCards(Player)[0];
    Drag(yours, Lead(Player));
    m_game.Wait(1);
    EXPECT_EQ(Lead(Player)->TopCard(), yours);
    EXPECT_THAT(PlaceCards(Enemy), Contains(hers));
    EXPECT_LT(glm::distance(PixelOf(hers->GetNode()), place), 0.1f);
}

TEST_F(SpeedTest, ALastCardInFlightIsStillHeld) {
    Rig({6, 7, 8, 9}, {1, 1, 1, 1}, 5, 4);
    KVO_Speed_Deck* deck = m_speed->Side(Player).m_card.m_deck;
    while (deck->GetCount() > 1) deck->DrawDeckTop();
    const std::vector<KVO_Speed_Card*> cards = PlaceCards(Player);
    for (int place = 0; place < 3; ++place) Drag(cards[place], Lead(Player));
    // Sends the deck's last card flying before the 9 is laid: for a moment the places and the deck
    // are both empty, which must not pass for a win.
    m_game.Tap("Yours/Stock");
    Drag(cards[3], Lead(Player));
    ASSERT_THAT(PlaceCards(Player), IsEmpty());
    ASSERT_EQ(deck->GetCount(), 0);
    m_game.Wait(0.5);
    EXPECT_FALSE(m_speed->IsGameOver());
    EXPECT_THAT(PlaceCards(Player), SizeIs(1));
}

TEST_F(SpeedTest, AnIdlePlayerIsShownTheCardThatFits) {
    Rig({9, 6, 9, 9}, {1, 1, 1, 1}, 5, 4);
    m_game.Wait(4.5);
    // The hint is due between 4.5 and 5.5 seconds of idleness, and only over the 6, since the 9s
    // fit neither 5 nor 4.
    EXPECT_EQ(Arrows(), ".....");
    m_game.Wait(1);
    EXPECT_EQ(Arrows(), ".v...");
    Drag(PlaceCards(Player)[1], Lead(Player));
    EXPECT_EQ(Arrows(), ".....");
}

TEST_F(SpeedTest, TheMenuButtonIsLiveInABreakAndDeadWhileThePlayerHoldsACardThatFits) {
    Deal("Speed");
    ExpectMenuButton(true);
    // She holds nothing that fits, so the 6 waits as long as the player does.
    Rig({6, 9, 9, 9}, {2, 2, 2, 2}, 5, 4);
    ExpectMenuButton(false);
    m_game.Wait(6);
    ExpectMenuButton(false);
}

TEST_F(SpeedTest, ABreakWithAnEmptyDeckTurnsUpAPlaceCardAndOnlyThat) {
    // Once the 6 is on the 5, the tops are 6 and 4, and neither the 9s, the 12 nor her 2s fit, so
    // play stalls. The drained deck makes it a Place break instead of a Deck one.
    Rig({6, 9, 9, 12}, {2, 2, 2, 2}, 5, 4);
    KVO_Speed_Deck* deck = m_speed->Side(Player).m_card.m_deck;
    while (deck->GetCount() > 0) deck->DrawDeckTop();
    const std::vector<KVO_Speed_Card*> cards = PlaceCards(Player);
    Drag(cards[0], Lead(Player));
    m_game.WaitUntil([this] { return m_speed->CurrentBreakState() == BreakState::Place; }, "the break");
    m_game.Wait(1);
    EXPECT_EQ(Arrows(), ".vvv.");

    m_game.Tap("Yours/Stock");
    m_game.Wait(0.5);
    EXPECT_EQ(m_speed->CurrentBreakState(), BreakState::Place);
    EXPECT_EQ(Lead(Player)->TopCard(), cards[0]);

    // A 12 would not fit the 6 in play, but a turn-up does not ask for a fit.
    m_game.Tap(PixelOf(cards[3]->GetNode()));
    m_game.WaitUntil([this] { return m_speed->CurrentBreakState() == BreakState::None; }, "the turn-up");
    EXPECT_EQ(Lead(Player)->TopCard(), cards[3]);
    EXPECT_EQ(Arrows(), ".....");
    EXPECT_THAT(PlaceCards(Player), ElementsAre(cards[1], cards[2]));
}

TEST_F(SpeedTest, LeavingInMidPlayLeavesNothingBehind) {
    // At any moment of the deal, of the turn-up or of both sides' flights.
    for (int tenths = 3; tenths < 60; tenths += 7) {
        SCOPED_TRACE(tenths);
        // Begin is called directly, because Deal would wait past the earliest moments. The rounds
        // stop after 0.3, 1.0, 1.7 and so on up to 5.9 seconds.
        m_speed = &Begin("SpeedHard");
        SpeedBot bot(*m_speed, kQuick);
        const float end = Clock::Time() + static_cast<float>(tenths) / 10;
        PlayUntil(bot, [&] { return Clock::Time() >= end; });
        LeaveForTheGameRoom();
        EXPECT_THAT(TheWorld().FindAll<KVO_Speed_Card>(), IsEmpty());
    }
}

TEST_F(SpeedTest, AFreeBattleTakesHerReactionsAndHerBoostFromDifferentRows) {
    const KVO_List_FreeBattleParam level{.m_gametype = "Speed", .m_aiIndex = 0};
    KVO_System::LocalData()->SetFreeBattle(true);
    KVO_System::LocalData()->FreeBattle().m_param = &level;
    KVO_System::LocalData()->FreeBattle().m_boostLevel = 2;
    const KVO_List_SpeedParam& row = Begin("SpeedNormal").CurrentParam();
    const auto& rows = KVO_Parameter::Shared().Speed();
    // m_aiIndex 0 picks the row for her timing, m_boostLevel 2 the one for her boost.
    EXPECT_EQ(row.m_AIDrawCoolMaxTime, rows[0].m_AIDrawCoolMaxTime);
    EXPECT_EQ(row.m_boostCount, rows[2].m_boostCount);
}

TEST_F(SpeedTest, SheHasOneTaplessLineForEveryMomentOfTheCardGames) {
    const KVO_Parameter& tables = KVO_Parameter::Shared();
    for (const int group :
         {20001, 20005, 20006, 20008, 20010, 20011, 20012, 20013, 20014, 20016, 20017, 20019, 20020,
          20021, 20022, 40000, 40001, 40002, 40003, 40005, 40006, 40007, 40008, 40009, 40012, 40013}) {
        EXPECT_THAT(tables.GetScenarioGroup(group), Not(IsEmpty())) << group;
        for (const int id : tables.GetScenarioGroup(group)) {
            // A single matcher in ElementsAre demands exactly one line per scenario, besides its
            // type.
            EXPECT_THAT(tables.GetScenarioList(id, group),
                        ElementsAre(testing::Field(&KVO_List_Scenario::balloon_type, 5)))
                << group;
        }
    }
}

}  // namespace
