#pragma once

#include <string>
#include <vector>

/// An ordered pile of playing cards, and the rules that turn a card's id into a number, a mark and a sprite name.
/// Ids 0 to 51 are the spades, hearts, diamonds and clubs, each from ace (1) to king (13).
class KVO_TrumpDeck {
public:
    enum class CardMarkType { SPADE, HEART, DIAMOND, CLOVER, JOKER };
    enum class BackType { Black, Red };

    static constexpr int JOKER_X1_ID = 52;
    static constexpr int JOKER_X2_ID = 53;
    /// What a draw returns when it finds no card.
    static constexpr int kNoCard = -1;
    static constexpr int kAce = 1;
    static constexpr int kJack = 11;
    static constexpr int kQueen = 12;
    static constexpr int kKing = 13;
    static constexpr int kJokerNumber = 14;
    static constexpr int kCardsPerMark = 13;

    void Clear() { m_deck.clear(); }
    /// The 52 cards in order, without jokers.
    void Init();
    int GetCount() const { return static_cast<int>(m_deck.size()); }

    /// Cards are added at the bottom, and any id is accepted.
    void AddCard(int a_id) { m_deck.push_back(a_id); }
    void AddJokerX1() { AddCard(JOKER_X1_ID); }
    void AddJokerX2() { AddCard(JOKER_X2_ID); }
    void AddCardMarkType(CardMarkType a_cardMarkType);
    void Shuffle();

    int DrawTop();
    /// The topmost card of that number.
    int DrawNumber(int a_number);
    /// The topmost card of that mark.
    int DrawCardMarkType(CardMarkType a_mark);

    /// False for an id that is no card, which reads as the joker's mark with the number 0.
    static bool GetCardNumberMark(int a_id, int& a_number, CardMarkType& a_mark);
    static int NumberOf(int a_id);
    static CardMarkType MarkOf(int a_id);
    static std::string GetCardSpriteName(int a_id);
    static std::string GetCardSpriteName(CardMarkType a_cardMarkType, int a_number);
    static std::string GetCardBackSpriteName(BackType a_backType);

private:
    int Take(std::vector<int>::iterator a_card);

    /// The top comes first.
    std::vector<int> m_deck;
};
