/*
 * Turns a table of cards per line into centred grid cells, and deals shuffled ids that form pairs.
 * Both work from plain values and keep no state. Deal takes only a count, so IsDealable has to
 * approve the table beforehand.
 */
#include "tablegames/cards/PairDeal.h"

#include <numeric>

#include "engine/core/Random.h"
#include "tablegames/cards/KVO_TrumpDeck.h"

namespace pair_deal {

bool IsDealable(const std::vector<int>& a_cardTable) {
    const std::size_t count = SnapPositions(a_cardTable).size();
    return count > 0 && count % 2 == 0 && count / 2 <= KVO_TrumpDeck::kCardsPerMark;
}

std::vector<engine::Vec2> SnapPositions(const std::vector<int>& a_cardTable) {
    // Three cards land on -1, 0 and 1, and two on -0.5 and 0.5, so lines of different lengths
    // share one centre.
    const auto centred = [](int a_index, int a_count) { return static_cast<float>(2 * a_index + 1 - a_count) / 2; };
    const int lines = static_cast<int>(a_cardTable.size());
    std::vector<engine::Vec2> cells;
    for (int line = 0; line < lines; ++line) {
        for (int column = 0; column < a_cardTable[line]; ++column) {
            cells.emplace_back(centred(column, a_cardTable[line]), centred(line, lines));
        }
    }
    return cells;
}

std::vector<int> Deal(int a_cardCount) {
    std::vector<int> numbers(KVO_TrumpDeck::kCardsPerMark);
    std::iota(numbers.begin(), numbers.end(), KVO_TrumpDeck::kAce);
    KVO_TrumpDeck source;
    source.Init();
    source.Shuffle();

    KVO_TrumpDeck pairs;
    for (int pair = 0; pair < a_cardCount / 2 && !numbers.empty(); ++pair) {
        const auto number = numbers.begin() + engine::Random::Range(0, static_cast<int>(numbers.size()));
        // The full source holds four cards of each number and each number is used once, so both
        // draws succeed with different marks.
        pairs.AddCard(source.DrawNumber(*number));
        pairs.AddCard(source.DrawNumber(*number));
        numbers.erase(number);
    }
    pairs.Shuffle();

    // An odd count, or one above 26, would leave the last ids as kNoCard, because the pairs run
    // out first.
    std::vector<int> ids(a_cardCount);
    for (int& id : ids) id = pairs.DrawTop();
    return ids;
}

}  // namespace pair_deal
