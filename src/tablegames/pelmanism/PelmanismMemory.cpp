/*
 * Keeps a log of opened cards, oldest first, and draws the heroine's picks from it. Record adds
 * entries, ForgetAILog wears them down after a try, and the picks sort the cards in play into
 * remembered and unknown. Forgotten and lost entries stay in the log, so a card still counts as
 * seen.
 */
#include "tablegames/pelmanism/PelmanismMemory.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using engine::Log;
using engine::Random;

namespace {

int AnyOf(const std::vector<int>& a_cards) {
    return a_cards.at(Random::Range(0, static_cast<int>(a_cards.size())));
}

}  // namespace

// The sizes come from m_numbers because a_numbers has been moved from; this needs m_numbers
// declared before m_isTaken.
PelmanismMemory::PelmanismMemory(KVO_List_PelmanismParam a_param, std::vector<int> a_numbers)
    : m_param(std::move(a_param)), m_numbers(std::move(a_numbers)), m_isTaken(m_numbers.size()) {}

bool PelmanismMemory::Record(int a_card) {
    // Erasing the old entry before adding a fresh one keeps one entry per card and makes a
    // reopened card the newest, remembered again.
    const bool wasSeen = std::erase_if(m_cardLogList, [=](const CardLog& a_entry) { return a_entry.m_card == a_card; });
    m_cardLogList.push_back({.m_card = a_card, .m_isLooked = wasSeen});
    int newer = static_cast<int>(m_cardLogList.size());
    for (CardLog& entry : m_cardLogList) {
        // `newer` is the number of later entries: with five entries and a capacity of 3 it runs 4,
        // 3, 2, 1, 0, so the two oldest are lost.
        if (--newer >= m_param.m_capacity) entry.m_state = CardState::LOST;
    }
    return wasSeen;
}

void PelmanismMemory::ForgetAILog() {
    for (CardLog& entry : m_cardLogList) {
        // The exchange clears the mark as it tests it, so a new entry is spared once and can be
        // forgotten from the next call on.
        if (entry.m_state != CardState::NORMAL || std::exchange(entry.m_isNew, false)) continue;
        if (m_param.m_oblivionRate < Random::Value()) continue;
        entry.m_state = CardState::FORGET;
        Log::Info("{} : FORGET", m_numbers[entry.m_card]);
    }
}

std::optional<std::array<int, 2>> PelmanismMemory::RememberedPair() const {
    for (auto older = m_cardLogList.begin(); older != m_cardLogList.end(); ++older) {
        if (!IsRemembered(*older)) continue;
        for (auto newer = older + 1; newer != m_cardLogList.end(); ++newer) {
            if (!IsRemembered(*newer) || m_numbers[newer->m_card] != m_numbers[older->m_card]) continue;
            // If both cards are new, the later one is opened first.
            if (older->m_isNew) return std::array{newer->m_card, older->m_card};
            return std::array{older->m_card, newer->m_card};
        }
    }
    return std::nullopt;
}

bool PelmanismMemory::RollUnlucky() const {
    const bool isUnlucky = m_param.m_unluckyRate >= Random::Value();
    Log::Info("{}", isUnlucky ? "ミルテさんに不運が襲いかかった" : "ミルテさんは不運を払いのけた");
    return isUnlucky;
}

int PelmanismMemory::FirstPick(bool a_isUnlucky) const {
    std::vector<int> candidates = UnknownCards();
    for (const CardLog& entry : m_cardLogList) {
        // Dropping the partners of remembered cards keeps the first card from leading to a known
        // pair.
        if (a_isUnlucky && IsRemembered(entry)) RemoveNumberOf(entry.m_card, candidates);
    }
    return AnyOf(candidates.empty() ? CardsInPlay() : candidates);
}

int PelmanismMemory::SecondPick(int a_first, bool a_isUnlucky) const {
    for (const CardLog& entry : m_cardLogList) {
        const int card = entry.m_card;
        // The entry's state is not tested, and bad luck does not prevent this match.
        if (card != a_first && !m_isTaken[card] && m_numbers[card] == m_numbers[a_first]) return card;
    }
    std::vector<int> candidates = UnknownCards();
    std::erase(candidates, a_first);
    std::vector<int> misses = candidates;
    RemoveNumberOf(a_first, misses);
    return AnyOf(a_isUnlucky && !misses.empty() ? misses : candidates);
}

bool PelmanismMemory::IsRemembered(const CardLog& a_entry) const {
    return a_entry.m_state == CardState::NORMAL && !m_isTaken[a_entry.m_card];
}

std::vector<int> PelmanismMemory::CardsInPlay() const {
    std::vector<int> cards;
    for (int card = 0; card < std::ssize(m_numbers); ++card) {
        if (!m_isTaken[card]) cards.push_back(card);
    }
    return cards;
}

std::vector<int> PelmanismMemory::UnknownCards() const {
    std::vector<int> cards = CardsInPlay();
    for (const CardLog& entry : m_cardLogList) {
        if (IsRemembered(entry)) std::erase(cards, entry.m_card);
    }
    return cards;
}

void PelmanismMemory::RemoveNumberOf(int a_card, std::vector<int>& a_cards) const {
    std::erase_if(a_cards, [&](int a_other) { return m_numbers[a_other] == m_numbers[a_card]; });
}
