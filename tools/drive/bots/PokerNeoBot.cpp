#include "drive/bots/PokerNeoBot.h"

#include "framework/root/KVO_System.h"
#include "meta/scenario/KVO_ScenarioManager.h"
#include "tablegames/pokerneo/KVO_IndianPokerNeo.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/talk/KVO_UIBalloon.h"

namespace {

bool IsUsable(const KVO_UIButton* a_button) {
    return a_button->GetNode()->IsActiveInTree() && a_button->buttonEnabled();
}

}  // namespace

void PokerNeoBot::Play() {
    if (m_hand.Advance()) return;
    if (KVO_System::ScenarioManager()->IsNotClose()) {
        // Her lines wait for a tap anywhere.
        m_hand.Tap(*KVO_System::UICommon()->Balloon()->GetNode());
        return;
    }
    if (!m_game.IsSelecting() || !m_game.DuelButton()->GetNode()->IsActiveInTree()) return;
    m_hand.Tap(*Choose()->GetNode());
    ++m_taps;
}

// A duel when its card is the higher one (or the lower, to lose); otherwise a change, a pass, or the forced duel.
const KVO_UIButton* PokerNeoBot::Choose() const {
    const int own = m_game.Side(KVO_IndianPokerNeo::PLAYER::YOU).m_cardPower;
    const int hers = m_game.Side(KVO_IndianPokerNeo::PLAYER::ENEMY).m_cardPower;
    const bool isWanted = m_aim == Aim::Win ? own > hers : own < hers;
    if (isWanted) return m_game.DuelButton();
    if (IsUsable(m_game.ChangeButton())) return m_game.ChangeButton();
    if (IsUsable(m_game.LookButton())) return m_game.LookButton();
    return m_game.DuelButton();
}
