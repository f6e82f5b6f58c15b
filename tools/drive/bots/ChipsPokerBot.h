#pragma once

#include "drive/bots/Hand.h"

class KVO_IndianPoker;

/// Plays the player's side of poker for chips by taps. It sees her card, as the player does, bets all it may on a
/// good chance and calls otherwise; given the right, it raises the fee.
class ChipsPokerBot {
public:
    explicit ChipsPokerBot(const KVO_IndianPoker& a_game) : m_game(a_game) {}

    /// Call before each frame.
    void Play();
    int Taps() const { return m_taps; }

private:
    void Tap(const engine::Node& a_node);

    const KVO_IndianPoker& m_game;
    Hand m_hand;
    int m_taps = 0;
};
