#pragma once

#include <functional>
#include <vector>

#include "engine/input/PointerListener.h"
#include "framework/Prelude.h"
#include "tablegames/cards/KVO_TrumpDeck.h"

/// One side's draw pile in Speed, which grows thinner as it is drawn from.
class KVO_Speed_Deck : public Component, public PointerListener {
public:
    using ClickDelegateFunction = std::function<void()>;

    static void Describe(Fields<KVO_Speed_Deck>& a_fields);

    /// Fills it with the black or the red half of a deck, shuffled.
    void InitDeck(bool a_isBlack);
    /// -1 when it is empty.
    int DrawDeckTop();
    int GetCount() const { return m_trumpDeck.GetCount(); }
    void SetDelegate(ClickDelegateFunction a_function) { m_clickDelegateFunction = std::move(a_function); }

    void OnClick() override;

private:
    void Refresh();

    /// The layers of the stack from the bottom, one to two cards.
    std::vector<Ref<Node>> m_cardObjectList;
    KVO_TrumpDeck m_trumpDeck;
    ClickDelegateFunction m_clickDelegateFunction;
};
