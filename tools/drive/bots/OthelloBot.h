#pragma once

#include "drive/bots/Hand.h"

class KVO_Othello;

/// Plays the player's side of Othello by taps, looking a few moves ahead.
class OthelloBot {
public:
    enum class Aim { Win, Lose };

    OthelloBot(const KVO_Othello& a_game, Aim a_aim) : m_game(a_game), m_aim(a_aim) {}

    /// Call before each frame.
    void Play();

private:
    int Choose() const;

    const KVO_Othello& m_game;
    Aim m_aim;
    Hand m_hand;
};
