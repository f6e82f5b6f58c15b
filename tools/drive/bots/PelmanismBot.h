#pragma once

#include <vector>

#include "drive/bots/Hand.h"

class KVO_Pelmanism;
class KVO_Pelmanism_CardButton;

/// Plays the player's side of Pelmanism by taps.
class PelmanismBot {
public:
    enum class Skill {
        /// Remembers every card that has been face up, and knows no other.
        Attentive,
        /// Looks under the cards to find a pair every time.
        Peeking,
        /// Looks under the cards to miss whenever it can.
        Hopeless
    };

    PelmanismBot(const KVO_Pelmanism& a_game, Skill a_skill) : m_game(a_game), m_skill(a_skill) {}

    /// Call before each frame.
    void Play();

private:
    using Card = KVO_Pelmanism_CardButton;

    bool Knows(const Card* a_card) const;
    const Card* Choose(const std::vector<const Card*>& a_closed) const;

    const KVO_Pelmanism& m_game;
    Skill m_skill;
    Hand m_hand;
    std::vector<const Card*> m_seen;
};
