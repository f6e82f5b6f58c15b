/*
 * Lets a bot play the poker for chips in its scene, then times the opponent's turn on a separate
 * set of rules, with no scene involved.
 */
#include "drive/Driver.h"
#include "drive/bench/Bench.h"
#include "drive/bots/ChipsPokerBot.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "tablegames/chips/KVO_IndianPoker.h"

namespace {

const Bench::Target kTurnMilliseconds = Bench::Target::AtMost(2);

/// Her turn is her chance over a full deck and her bet; the slowest of many deals is reported.
void MeasureChipsPokerTurn(Bench& a_bench) {
    constexpr int kDeals = 200;
    ChipsPokerRules rules;
    rules.Init();
    // Seeded before the first shuffle, so that draws from the engine's generator repeat from run
    // to run.
    engine::Random::Seed(1);
    std::vector<double> turns;
    for (int deal = 0; deal < kDeals; ++deal) {
        rules.ShuffleDeck();
        rules.StartGame();
        // Both sides join before the deal, outside the timer, so a sample holds just the deal and
        // her decision.
        rules.ApplyAction(ChipsPokerRules::UserType::PLAYER, ChipsPokerRules::UserAction::JOIN, 1);
        rules.ApplyAction(ChipsPokerRules::UserType::ENEMY, ChipsPokerRules::UserAction::JOIN, 1);
        turns.push_back(Bench::Time([&] {
            rules.Deal();
            rules.DecideAIAction();
        }));
    }
    // A single slow deal of the 200 decides this figure. There must be at least one deal, as the
    // iterator is dereferenced unchecked.
    a_bench.Report("Poker for chips", "her turn, slowest", *std::ranges::max_element(turns), "ms", kTurnMilliseconds);
}

}  // namespace

void BenchChipsPoker(Bench& a_bench) {
    Driver driver({});
    a_bench.Enter(driver, "IndianPokerChips");
    const auto& game = *engine::TheWorld().FindAll<KVO_IndianPoker>().front();
    ChipsPokerBot bot(game);
    a_bench.MeasurePlay(driver, "IndianPokerChips", Bench::kGameLayers, [&] { bot.Play(); });
    MeasureChipsPokerTurn(a_bench);
}
