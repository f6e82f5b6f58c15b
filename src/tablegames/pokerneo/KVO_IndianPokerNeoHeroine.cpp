/*
 * Plays the heroine's side of the table as coroutines. A turn goes from PlanTurn, through her
 * spoken lines, to ResolveHeroine, which updates the hands before the matching notice, label or
 * duel is shown. The reaction tasks ask Heroine() for lines and hand them to CoPlayReaction, which
 * plays them in order.
 */
#include "tablegames/pokerneo/KVO_IndianPokerNeo.h"
#include "ui/Shortcuts.h"

namespace {

using poker_neo::TurnEffect;

constexpr float kInfoSeconds = 0.75f;
/// She takes a look at the player's card before she reacts to it.
constexpr float kLookSeconds = 1;

}  // namespace

// Taken by value so that the coroutine holds its own lines across the awaits, even when the caller
// passed a temporary.
Task KVO_IndianPokerNeo::CoPlayReaction(poker_neo::Reaction a_reaction) {
    for (const int group : a_reaction.m_groups) co_await CoPlayScenario(group);
    if (a_reaction.m_fakeCount > 0) CountMission(KVO_Define_MissionType::IndianPoker_FakeCount, a_reaction.m_fakeCount);
}

Task KVO_IndianPokerNeo::CoEnemySelect() {
    if (poker_neo::IsTurnSkipped(Enemy(), You())) co_return;
    // Read before ResolveHeroine writes the declarations. If he alone had declared a duel and she
    // now declares hers, both hands say DUEL afterwards, although this turn was no confirmation.
    const bool isConfirmation = IsDuelBoth();
    const poker_neo::TurnPlan plan = Heroine().PlanTurn();
    co_await CoPlayReaction(plan.m_lines);

    bool isCancelled = false;
    const TurnEffect effect = poker_neo::ResolveHeroine(Enemy(), You(), plan.m_choice, isCancelled);
    switch (plan.m_choice) {
        case CHOOSER::LOOK:
            co_await CoNotice("TXT_UI_CHARAPASS", kInfoSeconds, "FX_swipeKelosa");
            ChangeCommandName(PLAYER::ENEMY, CHOOSER::LOOK);
            break;
        case CHOOSER::CHANGE:
            co_await CoNotice("TXT_UI_CHARA_CARD_CHANGE_INFO", kInfoSeconds, "FX_swipeKelosa");
            // Her change took back his standing duel, so his label is cleared before the new card
            // comes.
            if (isCancelled) {
                ui::PlayCue("SE_INFO_CLOSE");
                ChangeCommandName(PLAYER::YOU, CHOOSER::NONE);
            }
            ChangeCommandName(PLAYER::ENEMY, CHOOSER::CHANGE);
            co_await CoChangeCard(PLAYER::ENEMY);
            break;
        case CHOOSER::DUEL:
            if (isConfirmation && effect == TurnEffect::Duel) {
                co_await CoNotice("TXT_UI_DUEL_INFO", kInfoSeconds, "FX_swipeKelosa");
                co_await CoDuel();
            } else {
                co_await CoNotice("TXT_UI_CHARA_DUEL_INFO", kInfoSeconds, "FX_swipeKelosa");
                ChangeCommandName(PLAYER::ENEMY, CHOOSER::DUEL);
            }
            break;
        case CHOOSER::NONE: break;
    }
}

Task KVO_IndianPokerNeo::CoAICardReaction() {
    co_await Seconds(kLookSeconds);
    co_await CoPlayReaction(Heroine().CardReaction());
}

Task KVO_IndianPokerNeo::CoAIChangeReaction() {
    // Not a coroutine itself: the lines are drawn at the call, and the returned task just plays
    // them.
    return CoPlayReaction(Heroine().ChangeReaction());
}

Task KVO_IndianPokerNeo::CoAIMyChangeReaction() {
    return CoPlayReaction(Heroine().MyChangeReaction());
}
