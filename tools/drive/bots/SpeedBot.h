#pragma once

#include "drive/bots/Hand.h"

class KVO_Speed;

/// Plays the player's side of Speed by taps and drags.
class SpeedBot {
public:
    /// It thinks for that long before it puts a card, and for a third of it before it taps.
    SpeedBot(const KVO_Speed& a_game, float a_thinkSeconds) : m_game(a_game), m_thinkSeconds(a_thinkSeconds) {}

    /// Call before each frame.
    void Play();

private:
    /// What it would touch now, and the pile to drag that to.
    struct Move {
        const engine::Node* m_from = nullptr;
        const engine::Node* m_to = nullptr;
    };

    Move Choose() const;

    const KVO_Speed& m_game;
    float m_thinkSeconds;
    float m_secondsThought = 0;
    Hand m_hand;
};
