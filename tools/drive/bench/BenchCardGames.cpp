/*
 * Enters each card game's scene through a Driver of its own, lets a bot play it while MeasurePlay
 * takes the frames, and then times the heroine's thinking. In Pelmanism and Indian poker her
 * thinking is called directly on state built by hand, so neither drawing nor stepping the scene is
 * in the figure. Speed is timed as whole frames, and the divination has no bot and no turn of
 * hers. All figures go to the one Bench that is passed through.
 */
#include "drive/Driver.h"
#include "drive/bench/Bench.h"
#include "drive/bots/PelmanismBot.h"
#include "drive/bots/PokerNeoBot.h"
#include "drive/bots/SpeedBot.h"
#include "framework/tables/KVO_Parameter.h"
#include "tablegames/cards/PairDeal.h"
#include "tablegames/pelmanism/KVO_Pelmanism.h"
#include "tablegames/pokerneo/KVO_IndianPokerNeo.h"
#include "tablegames/speed/KVO_Speed.h"

namespace {

// The limit shared by her turns in Pelmanism, Speed and Indian poker; for Speed it has to hold the
// whole frame.
const Bench::Target kTurnMilliseconds = Bench::Target::AtMost(2);

// The scene must hold a Game once it is entered, since front() of an empty list is undefined. The
// driver is the caller's because it has to go on running the scene while the returned reference is
// used.
template <class Game>
Game& Begin(Bench& a_bench, Driver& a_driver, const std::string& a_scene) {
    a_bench.Enter(a_driver, a_scene);
    a_driver.TapWhenReady("Yes");
    return *TheWorld().FindAll<Game>().front();
}

/// Her longest think: a full table that she has seen all but one card of, with nothing forgotten.
void MeasurePelmanismThink(Bench& a_bench) {
    constexpr int kCards = 26;
    std::vector<int> numbers = pair_deal::Deal(kCards);
    // Each dealt card is overwritten by its number, so the memory below is built from numbers
    // alone.
    std::ranges::transform(numbers, numbers.begin(), KVO_TrumpDeck::NumberOf);
    PelmanismMemory memory({.m_cardTable = {}, .m_capacity = kCards}, numbers);
    // Starting at 1 leaves card 0 as the unseen one; the 25 records stay within the capacity of
    // 26.
    for (int card = 1; card < kCards; ++card) memory.Record(card);
    // The search for a pair and both picks count as one turn, and their results are dropped
    // because only the time matters.
    const double milliseconds = Bench::Time([&] {
        memory.RememberedPair();
        memory.SecondPick(memory.FirstPick(memory.RollUnlucky()), true);
    });
    a_bench.Report("Pelmanism", "her turn", milliseconds, "ms", kTurnMilliseconds);
}

void MeasurePelmanism(Bench& a_bench) {
    Driver driver({});
    PelmanismBot bot(Begin<KVO_Pelmanism>(a_bench, driver, "PelmanismHard"), PelmanismBot::Skill::Attentive);
    a_bench.MeasurePlay(driver, "PelmanismHard", Bench::kGameLayers, [&] { bot.Play(); });
    MeasurePelmanismThink(a_bench);
}

// She thinks in every frame of Speed, so her turn is measured as the whole frame.
void MeasureSpeed(Bench& a_bench) {
    Driver driver({});
    const KVO_Speed& game = Begin<KVO_Speed>(a_bench, driver, "SpeedHard");
    SpeedBot bot(game, 0.6f);
    a_bench.MeasurePlay(driver, "SpeedHard", Bench::kGameLayers, [&] { bot.Play(); });
    std::vector<double> frames;
    // The body runs before the test, so there is at least one sample for the percentile even if
    // the game ended during MeasurePlay. The bot's own work stays outside the timer.
    do {
        bot.Play();
        frames.push_back(Bench::Time([&] { driver.RunFrames(); }));
    } while (!game.IsGameOver());
    a_bench.Report("Speed", "her turn, whole frame, p99", Bench::Percentile(frames, 0.99), "ms", kTurnMilliseconds);
}

/// Her turns, for every card she and the player can hold, with her reading at its lowest, which widens her guess most.
void MeasurePokerNeoThink(Bench& a_bench, const KVO_List_IndianPokerNeoParam& a_row) {
    using namespace poker_neo;
    // Changed in a copy, as the row passed in is const and the game's own.
    KVO_List_IndianPokerNeoParam row = a_row;
    row.m_AIReadingBase = 0;
    std::vector<double> turns;
    for (int own = kLowestPower; own <= kHighestPower; ++own) {
        for (int his = kLowestPower; his <= kHighestPower; ++his) {
            // Fresh for each pair of cards, so nothing planned for one pair carries over to the
            // next; setting up is not timed.
            AIInfo ai;
            poker_neo::Hand you{.m_cardPower = his};
            poker_neo::Hand her{.m_cardPower = own, .m_changeCountMax = row.m_enmeyChangeCount};
            PokerNeoHeroine heroine(KVO_Parameter::Shared(), row, ai, you, her);
            turns.push_back(Bench::Time([&] {
                heroine.PlanTurn();
                heroine.MyChangeReaction();
            }));
        }
    }
    a_bench.Report("Indian poker", "her turn, p99", Bench::Percentile(turns, 0.99), "ms", kTurnMilliseconds);
}

void MeasurePokerNeo(Bench& a_bench) {
    Driver driver({});
    const KVO_IndianPokerNeo& game = Begin<KVO_IndianPokerNeo>(a_bench, driver, "IndianPokerHard");
    PokerNeoBot bot(game, PokerNeoBot::Aim::Win);
    a_bench.MeasurePlay(driver, "IndianPokerHard", Bench::kGameLayers, [&] { bot.Play(); });
    MeasurePokerNeoThink(a_bench, game.CurrentParam());
}

void MeasureDivination(Bench& a_bench) {
    Driver driver({});
    a_bench.Enter(driver, "Divination");
    driver.TapWhenReady("Yes");
    driver.Wait(3);
    driver.Tap("Cards/Touch");
    a_bench.MeasurePlay(driver, "Divination, the fortune", Bench::kGameLayers);
}

}  // namespace

// The only menu here is GameRoom, so it is measured with the menus' layers and the rest with the
// games'.
void BenchCardGames(Bench& a_bench) {
    a_bench.MeasureScene("GameRoom", Bench::kMenuLayers);
    MeasurePelmanism(a_bench);
    MeasureSpeed(a_bench);
    MeasurePokerNeo(a_bench);
    MeasureDivination(a_bench);
    BenchChipsPoker(a_bench);
}
