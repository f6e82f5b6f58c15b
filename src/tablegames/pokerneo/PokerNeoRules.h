#pragma once

#include <array>

#include "tablegames/cards/KVO_TrumpDeck.h"

struct KVO_List_IndianPokerNeoParam;

/// The rules of the live Indian poker, free of the screen: card powers, the hands of both sides and their
/// declarations, dealing, the command panel's choices and the duel.
namespace poker_neo {

enum class PLAYER { YOU, ENEMY };
/// A side's standing declaration; `LOOK` is the pass.
enum class CHOOSER { NONE, CHANGE, DUEL, LOOK };
enum class DuelResult { Won, Lost, Draw };

/// Indexed by card number (0 is the card an empty deck gives): the two is the weakest, the ace the strongest.
inline constexpr std::array<int, 14> CARD_POWER = {7, 6, -6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
/// -1 for the low cards (two to six), 0 the middle ones (seven to nine), 1 the high ones (ten to ace).
inline constexpr std::array<int, 14> CARD_POWER_TYPE = {2, 1, -1, -1, -1, -1, -1, 0, 0, 0, 1, 1, 1, 1};
inline constexpr int kLowestPower = -6;
inline constexpr int kHighestPower = 6;

int GetCardPower(int a_cardNumber);
int GetCardPowerType(int a_cardNumber);

/// What one side holds and has declared.
struct Hand {
    int m_cardId = KVO_TrumpDeck::kNoCard;
    int m_cardNumber = 0;
    KVO_TrumpDeck::CardMarkType m_cardMark = KVO_TrumpDeck::CardMarkType::JOKER;
    int m_cardPower = 0;
    /// Power of the card held before this side's last draw.
    int m_cardPowerLast = 0;
    int m_winCount = 0;
    int m_winCountMax = 0;
    int m_changeCount = 0;
    int m_changeCountMax = 0;
    CHOOSER m_chooser = CHOOSER::NONE;
    bool m_isLastPass = false;
    /// The heroine's only: she has forecast the card she holds.
    bool m_isForecast = false;

    bool HasChangesLeft() const { return m_changeCount < m_changeCountMax; }
    int PowerType() const { return GetCardPowerType(m_cardNumber); }
};

/// How the command panel opens for the player's turn.
struct Panel {
    bool m_isInterrupt = false;
    bool m_isLookShown = true;
    bool m_isChangeEnabled = false;
    bool m_isLookEnabled = false;
};

/// Takes the top card of the deck into the hand.
void Deal(Hand& a_hand, KVO_TrumpDeck& a_deck);
/// The most cards that one game can deal: both first cards and every change of both sides.
int CardsForAGame(const Hand& a_you, const Hand& a_her);
/// Fills the deck again when what is left of it could not see a game through. Returns whether it did.
bool RefillIfShort(KVO_TrumpDeck& a_deck, const Hand& a_you, const Hand& a_her);
/// A new game of the match: no declarations, no changes, no pass.
void BeginGame(Hand& a_hand);

bool IsDuelBoth(const Hand& a_you, const Hand& a_her);
/// The side's turn passes by while it has declared a duel that the other has not answered.
bool IsTurnSkipped(const Hand& a_own, const Hand& a_other);
/// The player's buttons for a turn. A pass forbids the pass of his next turn only, so this clears it.
Panel OpenPanel(Hand& a_you, const Hand& a_her);
/// Compares the cards, and counts the win.
DuelResult Duel(Hand& a_you, Hand& a_her);
bool HasWonMatch(const Hand& a_hand);

}  // namespace poker_neo

namespace poker_neo {

/// What a side's choice leads to once it is recorded.
enum class TurnEffect { None, Declared, Change, Duel };

/// Records the player's choice, which his button has already made his declaration. `a_isCancelled` tells whether
/// a change in a confirmation turn took back a declaration of hers.
TurnEffect ResolvePlayer(Hand& a_you, Hand& a_her, bool a_isInterrupt, bool& a_isCancelled);
/// Records her choice; `a_isCancelled` as above, for the player's declaration.
TurnEffect ResolveHeroine(Hand& a_her, Hand& a_you, CHOOSER a_choice, bool& a_isCancelled);

}  // namespace poker_neo
