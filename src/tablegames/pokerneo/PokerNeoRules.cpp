/*
 * Keeps the state of both hands through a match: dealing, declaring, duelling and counting wins.
 * Each side's m_chooser holds its standing declaration, and once both say DUEL, the side asked to
 * confirm can pick DUEL again to fight or change its card instead. ResolvePlayer and
 * ResolveHeroine record a choice and return what the scene has to carry out.
 */
#include "tablegames/pokerneo/PokerNeoRules.h"

#include <algorithm>

namespace poker_neo {

namespace {

// Numbers outside the tables use their first or last entry: -1 reads as 0 and 20 as 13.
int ClampNumber(int a_cardNumber) {
    return std::clamp(a_cardNumber, 0, static_cast<int>(CARD_POWER.size()) - 1);
}

}  // namespace

int GetCardPower(int a_cardNumber) {
    return CARD_POWER[ClampNumber(a_cardNumber)];
}

int GetCardPowerType(int a_cardNumber) {
    return CARD_POWER_TYPE[ClampNumber(a_cardNumber)];
}

void Deal(Hand& a_hand, KVO_TrumpDeck& a_deck) {
    a_hand.m_cardId = a_deck.DrawTop();
    KVO_TrumpDeck::GetCardNumberMark(a_hand.m_cardId, a_hand.m_cardNumber, a_hand.m_cardMark);
    // Saved before the new power replaces it; the reactions to a change compare the two.
    a_hand.m_cardPowerLast = a_hand.m_cardPower;
    a_hand.m_cardPower = GetCardPower(a_hand.m_cardNumber);
}

int CardsForAGame(const Hand& a_you, const Hand& a_her) {
    return 2 + a_you.m_changeCountMax + a_her.m_changeCountMax;
}

// Cards dealt in a game never return to the deck, so a long match would run it dry and leave every duel a draw.
bool RefillIfShort(KVO_TrumpDeck& a_deck, const Hand& a_you, const Hand& a_her) {
    // With 2 and 3 changes allowed a game may need 7 cards, so 7 left will do and 6 cause a
    // refill.
    if (a_deck.GetCount() >= CardsForAGame(a_you, a_her)) return false;
    a_deck.Init();
    return true;
}

// Win counts and the held card carry over from the game before.
void BeginGame(Hand& a_hand) {
    a_hand.m_chooser = CHOOSER::NONE;
    a_hand.m_changeCount = 0;
    a_hand.m_isLastPass = false;
}

bool IsDuelBoth(const Hand& a_you, const Hand& a_her) {
    return a_you.m_chooser == CHOOSER::DUEL && a_her.m_chooser == CHOOSER::DUEL;
}

bool IsTurnSkipped(const Hand& a_own, const Hand& a_other) {
    return a_own.m_chooser == CHOOSER::DUEL && a_other.m_chooser != CHOOSER::DUEL;
}

Panel OpenPanel(Hand& a_you, const Hand& a_her) {
    Panel panel;
    panel.m_isInterrupt = IsDuelBoth(a_you, a_her);
    panel.m_isLookShown = a_her.m_chooser != CHOOSER::DUEL;
    // With no changes left, both change and pass stay disabled and m_isLastPass keeps its value.
    if (a_you.m_changeCount == a_you.m_changeCountMax) return panel;
    panel.m_isChangeEnabled = true;
    panel.m_isLookEnabled = !a_you.m_isLastPass;
    a_you.m_isLastPass = false;
    return panel;
}

DuelResult Duel(Hand& a_you, Hand& a_her) {
    if (a_you.m_cardPower > a_her.m_cardPower) {
        ++a_you.m_winCount;
        return DuelResult::Won;
    }
    if (a_you.m_cardPower < a_her.m_cardPower) {
        ++a_her.m_winCount;
        return DuelResult::Lost;
    }
    return DuelResult::Draw;
}

bool HasWonMatch(const Hand& a_hand) {
    return a_hand.m_winCount >= a_hand.m_winCountMax;
}

}  // namespace poker_neo

namespace poker_neo {

// The interrupt is passed in because his button has already overwritten his declaration, so
// IsDuelBoth could no longer tell.
TurnEffect ResolvePlayer(Hand& a_you, Hand& a_her, bool a_isInterrupt, bool& a_isCancelled) {
    a_isCancelled = false;
    if (!a_isInterrupt) return a_you.m_chooser == CHOOSER::CHANGE ? TurnEffect::Change : TurnEffect::Declared;
    if (a_you.m_chooser == CHOOSER::DUEL) return TurnEffect::Duel;
    if (a_you.m_chooser != CHOOSER::CHANGE) return TurnEffect::None;
    a_isCancelled = a_her.m_chooser != CHOOSER::NONE;
    a_her.m_chooser = CHOOSER::NONE;
    return TurnEffect::Change;
}

TurnEffect ResolveHeroine(Hand& a_her, Hand& a_you, CHOOSER a_choice, bool& a_isCancelled) {
    // Worked out first, since the cases below overwrite the declarations it depends on.
    const bool isConfirmation = IsDuelBoth(a_you, a_her);
    a_isCancelled = false;
    switch (a_choice) {
        case CHOOSER::LOOK:
            a_her.m_isLastPass = true;
            a_her.m_chooser = CHOOSER::LOOK;
            return TurnEffect::Declared;
        case CHOOSER::CHANGE:
            if (isConfirmation) {
                a_isCancelled = true;
                a_you.m_chooser = CHOOSER::NONE;
            }
            a_her.m_chooser = CHOOSER::CHANGE;
            return TurnEffect::Change;
        case CHOOSER::DUEL:
            // Both declarations already say DUEL here, so nothing needs recording.
            if (isConfirmation) return TurnEffect::Duel;
            a_her.m_chooser = CHOOSER::DUEL;
            return TurnEffect::Declared;
        case CHOOSER::NONE: break;
    }
    a_her.m_chooser = CHOOSER::NONE;
    return TurnEffect::None;
}

}  // namespace poker_neo
