/*
 * Notes which cards lie open, then taps a closed one picked by what the bot's skill lets it know.
 */
#include "drive/bots/PelmanismBot.h"

#include "tablegames/pelmanism/KVO_Pelmanism.h"
#include "ui/controls/KVO_UIButton.h"

void PelmanismBot::Play() {
    // Done before the finger moves on, since a card may be open only while the finger is still
    // busy.
    for (const Card* card : m_game.OpenCards()) {
        if (!Knows(card)) m_seen.push_back(card);
    }
    if (m_hand.Advance()) return;
    std::vector<const Card*> closed;
    for (const Card* card : m_game.Cards()) {
        if (!card->IsGet() && card->UIButton()->buttonEnabled()) closed.push_back(card);
    }
    if (!closed.empty()) m_hand.Tap(*Choose(closed)->GetNode());
}

bool PelmanismBot::Knows(const Card* a_card) const {
    return m_skill != Skill::Attentive || std::ranges::count(m_seen, a_card) > 0;
}

const KVO_Pelmanism_CardButton* PelmanismBot::Choose(const std::vector<const Card*>& a_closed) const {
    const Card* first = m_game.OpenCards().empty() ? nullptr : m_game.OpenCards().front().Ptr();
    const auto isKnownPair = [this](const Card* a_one, const Card* a_other) {
        return a_one != a_other && Knows(a_one) && Knows(a_other) && a_one->GetNumber() == a_other->GetNumber();
    };
    const auto isWanted = [&](const Card* a_card) {
        // With one card open, a hopeless bot turns the test round and wants a card that does not
        // match.
        if (first) return isKnownPair(a_card, first) != (m_skill == Skill::Hopeless);
        return std::ranges::any_of(a_closed, std::bind_front(isKnownPair, a_card));
    };
    auto choice = std::ranges::find_if(a_closed, isWanted);
    // Without a wanted card an attentive bot turns one it has not seen, to learn from it; the
    // others know all cards and take the first.
    if (choice == a_closed.end())
        choice = std::ranges::find_if(a_closed, [this](auto a_card) { return !Knows(a_card); });
    return choice == a_closed.end() ? a_closed.front() : *choice;
}
