#pragma once

#include <string>
#include <vector>

#include "framework/tables/CardGameRows.h"
#include "tablegames/cards/KVO_Pelmanism_CardButton.h"
#include "tablegames/common/TableGame.h"

class KVO_UIScore;

/// A game that starts from a table of face-down pairs: lays and deals them, and invites the player to turn one over.
class PairTableGame : public TableGame {
public:
    enum class Turn { Player, Enemy };
    using Card = KVO_Pelmanism_CardButton;

    static void Describe(Fields<PairTableGame>& a_fields);

    /// In deal order; a card's index is its button's parameter.
    const std::vector<Ref<Card>>& Cards() const { return m_cardList; }
    const std::vector<Ref<Card>>& OpenCards() const { return m_openCardList; }

    void OnStart() override;
    void OnUpdate() override;
    void OnCheck() override;
    Task OnPreSetup() override;

protected:
    virtual Task OnButtonCard(int a_index) = 0;

    /// Lays and deals the cards of `m_currentParam`.
    Task CoLayTable();
    /// Announces the player's turn, and then lets the cards take taps.
    Task CoInvitePlayer();
    /// The game menu follows the cards, so that it can only be opened while the game waits for the player.
    void SetEnableCardButtons(bool a_enabled);
    /// Adds the card to the open ones; false when it is among them already.
    bool Pick(Card& a_card);
    void SayPlayersPick() const;

    Ref<Node> m_arrowObject;
    Ref<KVO_UIScore> m_uiYourScore;
    Ref<KVO_UIScore> m_uiEnemyScore;
    float m_time_2DrawWait = 1;

    KVO_List_PelmanismParam m_currentParam;
    std::vector<Ref<Card>> m_cardList;
    std::vector<Ref<Card>> m_openCardList;

private:
    void InitDeck();
    void Place(Card& a_card) const;

    Vec2 m_cardOffsetAdd{};
    float m_cardRotateAdd = 0;
    Template m_cardButtonPrefab;
    Ref<Node> m_cardParent;
    std::string m_textKey_YourTurn;
    float m_time_YourTurn = 0.25f;
    int m_scenario_YourTurn = 20001;
    int m_scenario_YourSelect1 = 20005;
    int m_scenario_YourSelect2 = 20006;
    int m_cardTotalCount = 0;
};
