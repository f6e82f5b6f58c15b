#include "drive/bots/ChipsPokerBot.h"

#include "tablegames/chips/KVO_IndianPoker.h"
#include "ui/controls/KVO_UIButton.h"

namespace {

using Rules = ChipsPokerRules;

/// Against her bets, which follow her own chance, this wins about two matches in three; folding only loses more.
constexpr float kGoodChance = 0.45f;

}  // namespace

void ChipsPokerBot::Play() {
    if (m_hand.Advance() || !m_game.IsSelectOpen()) return;
    // The panel's buttons give under the finger for a moment; wait until the last tap has been taken.
    if (!m_game.DecideButton()->buttonEnabled()) return;

    if (m_game.DecideAction() == Rules::UserAction::FORCE_RAISE) return Tap(*m_game.DecideButton()->GetNode());

    const float chance = m_game.User(Rules::UserType::PLAYER).m_predictJudgeCard;
    const int most = std::max(m_game.GetBetMax(), m_game.GetBetMin());
    if (chance >= kGoodChance && m_game.m_playerTmpBetCount < most) return Tap(*m_game.BetUpButton()->GetNode());
    Tap(*m_game.DecideButton()->GetNode());
}

void ChipsPokerBot::Tap(const engine::Node& a_node) {
    m_hand.Tap(a_node);
    ++m_taps;
}
