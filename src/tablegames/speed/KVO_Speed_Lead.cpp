/*
 * Holds a centre pile's top card, which IsPutableCard tests against and SetTopCard replaces,
 * setting the new card's depth and tilt from the count so far.
 */
#include "tablegames/speed/KVO_Speed_Lead.h"

#include "tablegames/speed/KVO_Speed_Card.h"

void KVO_Speed_Lead::Describe(Fields<KVO_Speed_Lead>& a_fields) {
    a_fields.Add("m_index", &KVO_Speed_Lead::m_index);
    a_fields.Add("m_tilts", &KVO_Speed_Lead::m_tilts);
}

KVO_Speed_Card* KVO_Speed_Lead::TopCard() const {
    return m_topCard;
}

bool KVO_Speed_Lead::IsPutableCard(const KVO_Speed_Card& a_card) const {
    // Nothing fits on a pile without a top card.
    return m_topCard && speed_rules::Fits(a_card.Number(), m_topCard->Number());
}

void KVO_Speed_Lead::SetTopCard(KVO_Speed_Card& a_card, speed_rules::PlayerType a_player, bool a_isOpen) {
    a_card.Fix();
    if (m_onPutCallbackFunc) m_onPutCallbackFunc(*this, a_card, a_player, a_isOpen);
    m_topCard = &a_card;
    a_card.SetDepth(KVO_Speed_Card::kRestDepth + m_deckCount);
    // The tilts repeat: with three, the fourth card takes index 3 % 3 = 0. An empty list must skip
    // this, as the modulo would divide by zero.
    if (!m_tilts.empty()) a_card.GetNode()->SetLocalAngles({0, 0, m_tilts[m_deckCount % m_tilts.size()]});
    ++m_deckCount;
}
