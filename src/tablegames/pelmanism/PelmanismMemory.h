#pragma once

#include <array>
#include <optional>
#include <vector>

#include "framework/tables/CardGameRows.h"

/// What the heroine remembers of the cards that either side has turned over, and the cards she picks from it.
/// A card is its index on the table.
class PelmanismMemory {
public:
    /// Remembered, forgotten by chance, or pushed out by newer cards.
    enum class CardState { NORMAL, FORGET, LOST };

    struct CardLog {
        int m_card = 0;
        CardState m_state = CardState::NORMAL;
        /// Opened in the try that is still being settled.
        bool m_isNew = true;
        bool m_isLooked = false;
    };

    PelmanismMemory() = default;
    /// `a_numbers` has the number of each card on the table.
    PelmanismMemory(KVO_List_PelmanismParam a_param, std::vector<int> a_numbers);

    /// Notes an opening; true when the card had been seen before.
    bool Record(int a_card);
    void MarkTaken(int a_card) { m_isTaken[a_card] = true; }
    /// After each try, every remembered card but those of that try may be forgotten.
    void ForgetAILog();

    /// Two remembered cards of one number, in the order in which she opens them.
    std::optional<std::array<int, 2>> RememberedPair() const;
    /// An unlucky try steers clear of the pairs that it could have made.
    bool RollUnlucky() const;
    int FirstPick(bool a_isUnlucky) const;
    /// The sight of the first card brings its partner back to her, even if she had forgotten it.
    int SecondPick(int a_first, bool a_isUnlucky) const;

private:
    bool IsRemembered(const CardLog& a_entry) const;
    std::vector<int> CardsInPlay() const;
    std::vector<int> UnknownCards() const;
    void RemoveNumberOf(int a_card, std::vector<int>& a_cards) const;

    KVO_List_PelmanismParam m_param;
    std::vector<int> m_numbers;
    std::vector<bool> m_isTaken;
    /// The oldest comes first.
    std::vector<CardLog> m_cardLogList;
};
