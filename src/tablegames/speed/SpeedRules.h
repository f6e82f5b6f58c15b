#pragma once

#include <cstdlib>

#include "tablegames/cards/KVO_TrumpDeck.h"

/// The sides and the put rule of Speed.
namespace speed_rules {

enum class PlayerType { Player, Enemy };

inline constexpr int kPlaceCount = 4;
inline constexpr int kLeadCount = 2;

/// A card fits on the number above or below its own; the king and the ace are neighbours too.
inline bool Fits(int a_number, int a_topNumber) {
    const int distance = std::abs(a_number - a_topNumber);
    const bool hasAce = a_number == KVO_TrumpDeck::kAce || a_topNumber == KVO_TrumpDeck::kAce;
    return distance == 1 || (hasAce && distance == KVO_TrumpDeck::kKing - KVO_TrumpDeck::kAce);
}

}  // namespace speed_rules
