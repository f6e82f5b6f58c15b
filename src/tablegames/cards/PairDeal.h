#pragma once

#include <vector>

#include "engine/core/Math.h"

/// How the face-down pairs of Pelmanism and the divination are laid out and dealt.
namespace pair_deal {

/// An even number of cards, and no more than one pair of each number.
bool IsDealable(const std::vector<int>& a_cardTable);
/// Each card's cell in grid units, line by line from the top. The lines are centred on 0, and y grows downward.
std::vector<engine::Vec2> SnapPositions(const std::vector<int>& a_cardTable);
/// Shuffled card ids: pairs of different numbers, with random marks.
std::vector<int> Deal(int a_cardCount);

}  // namespace pair_deal
