#pragma once

#include <functional>

#include "framework/Prelude.h"
#include "tablegames/speed/SpeedRules.h"

class KVO_Speed_Card;

/// A centre pile of Speed.
class KVO_Speed_Lead : public Component {
public:
    /// An open put is a play; the others are the turn-ups of a break.
    using OnPutCallback = std::function<void(KVO_Speed_Lead&, KVO_Speed_Card&, speed_rules::PlayerType, bool a_isOpen)>;

    static void Describe(Fields<KVO_Speed_Lead>& a_fields);

    int Index() const { return m_index; }
    int DeckCount() const { return m_deckCount; }
    /// Null before the first put.
    KVO_Speed_Card* TopCard() const;
    bool IsPutableCard(const KVO_Speed_Card& a_card) const;
    /// Tells the callback, which still sees the old top card, and then fixes the card on top.
    void SetTopCard(KVO_Speed_Card& a_card, speed_rules::PlayerType a_player, bool a_isOpen);
    void SetCallback(OnPutCallback a_callback) { m_onPutCallbackFunc = std::move(a_callback); }

private:
    int m_index = 0;
    /// Degrees by which the cards lie askew, in turn, so that the pile looks like one.
    std::vector<float> m_tilts;
    int m_deckCount = 0;
    Ref<KVO_Speed_Card> m_topCard;
    OnPutCallback m_onPutCallbackFunc;
};
