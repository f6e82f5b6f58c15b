/*
 * Chooses a move anew in each frame in which the finger is free, and carries it out once there has
 * been something to do for long enough.
 */
#include "drive/bots/SpeedBot.h"

#include "tablegames/speed/KVO_Speed.h"

void SpeedBot::Play() {
    if (m_hand.Advance() || m_game.IsGameOver()) return;
    const Move move = Choose();
    m_secondsThought = move.m_from ? m_secondsThought + Clock::Delta() : 0;
    // With 0.9 seconds to think, a drag waits for 0.9 and a tap for 0.3. The count runs on if the
    // move changes meanwhile.
    if (!move.m_from || m_secondsThought < (move.m_to ? m_thinkSeconds : m_thinkSeconds / 3)) return;
    m_secondsThought = 0;
    if (move.m_to) {
        m_hand.Drag(*move.m_from, *move.m_to);
    } else {
        m_hand.Tap(*move.m_from);
    }
}

SpeedBot::Move SpeedBot::Choose() const {
    using enum KVO_Speed::BreakState;
    const KVO_Speed::Player& side = m_game.Side(KVO_Speed::PlayerType::Player);
    const KVO_Speed::BreakState state = m_game.CurrentBreakState();
    const bool isPlaying = state == None && side.m_lead->TopCard();
    // Drawing comes before placing, so a card that fits waits until the draw is done.
    if (state == Deck || (isPlaying && KVO_Speed::CanDraw(side))) return {side.m_card.m_deck->GetNode()};
    for (const KVO_Speed_Card* card : side.m_place.m_cardList) {
        if (card && state == Place) return {card->GetNode()};
        const KVO_Speed_Lead* lead = m_game.FindLeadFor(card);
        if (lead && isPlaying) return {card->GetNode(), lead->GetNode()};
    }
    return {};
}
