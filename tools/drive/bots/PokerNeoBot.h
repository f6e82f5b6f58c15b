#pragma once

#include "drive/bots/Hand.h"

class KVO_IndianPokerNeo;
class KVO_UIButton;

/// Plays the player's side of the live Indian poker by taps. It peeks at its own card, which no player can, so that
/// it wins (or loses) as surely as the cards allow; and it taps her lines on.
class PokerNeoBot {
public:
    enum class Aim { Win, Lose };

    PokerNeoBot(const KVO_IndianPokerNeo& a_game, Aim a_aim) : m_game(a_game), m_aim(a_aim) {}

    /// Call before each frame.
    void Play();
    int Taps() const { return m_taps; }

private:
    const KVO_UIButton* Choose() const;

    const KVO_IndianPokerNeo& m_game;
    Aim m_aim;
    Hand m_hand;
    int m_taps = 0;
};
