/*
 * Keeps one colour's shuffled cards and, after each fill or draw, lets Refresh match the visible
 * layers to the cards left.
 */
#include "tablegames/speed/KVO_Speed_Deck.h"

void KVO_Speed_Deck::Describe(Fields<KVO_Speed_Deck>& a_fields) {
    a_fields.Add("m_cardObjectList", &KVO_Speed_Deck::m_cardObjectList).Required();
}

void KVO_Speed_Deck::InitDeck(bool a_isBlack) {
    using enum KVO_TrumpDeck::CardMarkType;
    m_trumpDeck.Clear();
    m_trumpDeck.AddCardMarkType(a_isBlack ? SPADE : HEART);
    m_trumpDeck.AddCardMarkType(a_isBlack ? CLOVER : DIAMOND);
    m_trumpDeck.Shuffle();
    Refresh();
}

int KVO_Speed_Deck::DrawDeckTop() {
    const int id = m_trumpDeck.DrawTop();
    Refresh();
    return id;
}

void KVO_Speed_Deck::Refresh() {
    // Rounds up: three cards show two layers, one card still shows one, and none shows none.
    const int shown = (GetCount() + 1) / 2;
    for (int layer = 0; layer < std::ssize(m_cardObjectList); ++layer)
        m_cardObjectList[layer]->SetActive(layer < shown);
}

void KVO_Speed_Deck::OnClick() {
    if (m_clickDelegateFunction) m_clickDelegateFunction();
}
