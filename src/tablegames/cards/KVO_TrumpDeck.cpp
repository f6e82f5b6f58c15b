/*
 * Keeps a pile of card ids in a vector whose front is the top, and works out number, mark and
 * sprite name from an id by arithmetic. Filling appends at the back, while each draw only chooses
 * an iterator and leaves the removal to Take. The static conversions touch no pile and also accept
 * an id that is no card.
 */
#include "tablegames/cards/KVO_TrumpDeck.h"

#include <fmt/core.h>
#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/core/Random.h"

namespace {

using enum KVO_TrumpDeck::CardMarkType;

bool IsCard(int a_id) {
    return a_id >= 0 && a_id <= KVO_TrumpDeck::JOKER_X2_ID;
}

}  // namespace

void KVO_TrumpDeck::Init() {
    Clear();
    for (const CardMarkType mark : {SPADE, HEART, DIAMOND, CLOVER}) AddCardMarkType(mark);
}

void KVO_TrumpDeck::AddCardMarkType(CardMarkType a_cardMarkType) {
    for (int id = 0; IsCard(id); ++id) {
        if (MarkOf(id) == a_cardMarkType) AddCard(id);
    }
}

void KVO_TrumpDeck::Shuffle() {
    // Emptying the pile first lets AddCard rebuild it from random picks. The upper bound of the
    // range has to be exclusive, since an index equal to the size would erase end().
    std::vector<int> rest = std::exchange(m_deck, {});
    while (!rest.empty()) {
        const auto card = rest.begin() + engine::Random::Range(0, static_cast<int>(rest.size()));
        AddCard(*card);
        rest.erase(card);
    }
}

int KVO_TrumpDeck::DrawTop() {
    return Take(m_deck.begin());
}

int KVO_TrumpDeck::DrawNumber(int a_number) {
    return Take(std::ranges::find_if(m_deck, [=](int a_id) { return IsCard(a_id) && NumberOf(a_id) == a_number; }));
}

int KVO_TrumpDeck::DrawCardMarkType(CardMarkType a_mark) {
    // AddCard accepts any id, and MarkOf reads a foreign one as JOKER, so without IsCard a draw
    // for a joker could return it.
    return Take(std::ranges::find_if(m_deck, [=](int a_id) { return IsCard(a_id) && MarkOf(a_id) == a_mark; }));
}

int KVO_TrumpDeck::Take(std::vector<int>::iterator a_card) {
    if (a_card == m_deck.end()) return kNoCard;
    const int id = *a_card;
    m_deck.erase(a_card);
    return id;
}

bool KVO_TrumpDeck::GetCardNumberMark(int a_id, int& a_number, CardMarkType& a_mark) {
    a_number = NumberOf(a_id);
    a_mark = MarkOf(a_id);
    return IsCard(a_id);
}

int KVO_TrumpDeck::NumberOf(int a_id) {
    if (!IsCard(a_id)) return 0;
    // Id 25 gives 25 % 13 + 1 = 13, a king. The jokers need their own case, as 52 and 53 would
    // come out as 1 and 2.
    return a_id >= JOKER_X1_ID ? kJokerNumber : a_id % kCardsPerMark + 1;
}

KVO_TrumpDeck::CardMarkType KVO_TrumpDeck::MarkOf(int a_id) {
    // Both jokers divide to 4, which is JOKER in the enum, so the order of the marks must not
    // change.
    return IsCard(a_id) ? static_cast<CardMarkType>(a_id / kCardsPerMark) : JOKER;
}

std::string KVO_TrumpDeck::GetCardSpriteName(int a_id) {
    return GetCardSpriteName(MarkOf(a_id), NumberOf(a_id));
}

std::string KVO_TrumpDeck::GetCardSpriteName(CardMarkType a_cardMarkType, int a_number) {
    constexpr std::string_view kLetters = "shdcx";
    const auto mark = static_cast<std::size_t>(a_cardMarkType);
    const std::string_view letter = mark < kLetters.size() ? kLetters.substr(mark, 1) : "";
    return fmt::format("{}{}{}", letter, a_number <= 9 ? "0" : "", a_number);
}

std::string KVO_TrumpDeck::GetCardBackSpriteName(BackType a_backType) {
    switch (a_backType) {
        case BackType::Black: return "z01";
        case BackType::Red: return "z02";
    }
    return {};
}
