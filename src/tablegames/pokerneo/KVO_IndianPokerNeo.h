#pragma once

#include <string>
#include <vector>

#include "framework/tables/IndianPokerRows.h"
#include "tablegames/cards/KVO_TrumpDeck.h"
#include "tablegames/common/TableGame.h"
#include "tablegames/pokerneo/PokerNeoHeroine.h"
#include "tablegames/pokerneo/PokerNeoRules.h"

namespace engine {
class Animator;
class ClipPlayer;
class Label;
}  // namespace engine

class KVO_Chara;
class KVO_IndianPokerNeo_Card;
class KVO_UIButton;
class KVO_UIWinStar;

/// Indian poker against the heroine. Each side sees the other's card but not its own; in turn they change a card,
/// declare a duel or pass, and a duel answered with a duel compares the cards. The first to enough won duels wins.
class KVO_IndianPokerNeo : public TableGame {
public:
    using PLAYER = poker_neo::PLAYER;
    using CHOOSER = poker_neo::CHOOSER;
    using AIInfo = poker_neo::AIInfo;

    /// One side: its hand, and the pieces of the table that show it.
    struct PlayerInfo : poker_neo::Hand {
        Ref<KVO_IndianPokerNeo_Card> m_card;
        Ref<Node> m_targetLocation;
        Ref<Node> m_handLabel;
        Ref<engine::Label> m_changeCountLabel;
    };

    static void Describe(Fields<KVO_IndianPokerNeo>& a_fields);
    static int GetCardPower(int a_cardNumber) { return poker_neo::GetCardPower(a_cardNumber); }

    void OnStart() override;
    void OnUpdate() override;
    Task OnPreSetup() override;
    Task OnPostSetup() override;

    const PlayerInfo& Side(PLAYER a_player) const { return m_playerInfo.at(static_cast<int>(a_player)); }
    const KVO_List_IndianPokerNeoParam& CurrentParam() const { return m_currentParam; }
    KVO_UIButton* ChangeButton() const;
    KVO_UIButton* DuelButton() const;
    KVO_UIButton* LookButton() const;
    /// The command panel waits for the player's choice.
    bool IsSelecting() const { return m_isSelecting; }

    // The heroine's values, as the tuning panel shows them.
    float GetAIReadingTotal() const;
    bool TryGetAICardForecast(int& a_minPower, int& a_maxPower) const;

private:
    PlayerInfo& Info(PLAYER a_player) { return m_playerInfo.at(static_cast<int>(a_player)); }
    PlayerInfo& You() { return Info(PLAYER::YOU); }
    PlayerInfo& Enemy() { return Info(PLAYER::ENEMY); }
    poker_neo::PokerNeoHeroine Heroine();

    // KVO_IndianPokerNeo.cpp: the set-up, the labels and the cards' places.
    void ChooseParam();
    void AddPlayer(Ref<Node> a_location, Ref<Node> a_handLabel, int a_winCountMax, int a_changeCountMax,
                   Ref<engine::Label> a_changeCountLabel);
    void RepositionCard();
    void ChangeCommandName(PLAYER a_player, CHOOSER a_chooser);
    void RefreshLabels();
    void RefreshStatusPanel();
    Task CoMoveCard(Ref<KVO_IndianPokerNeo_Card> a_card, Vec3 a_from, Vec3 a_to, float a_speed);

    // KVO_IndianPokerNeoGame.cpp: the match, the player's turn, the changes and the duel.
    Task CoMain();
    Task CoPlayGame();
    Task CoDrawCard(PLAYER a_player);
    Task CoPlayerSelect();
    Task _CoPlayerSelect(bool a_isInterrupt);
    Task OnChangeButton();
    Task OnDuelButton();
    Task OnLookButton();
    void Choose(CHOOSER a_chooser);
    Task CoChangeCard(PLAYER a_player);
    void CountExchangeMissions(int a_cardNumber) const;
    Task CoDuel();
    void CountDuelMissions(int a_cardNumber) const;
    Task CoScoreDuel(PLAYER a_winner);
    Task CoEndCard();
    bool IsDuelBoth() const { return poker_neo::IsDuelBoth(m_playerInfo[0], m_playerInfo[1]); }
    static Task CoPlayScenario(int a_group);

    // KVO_IndianPokerNeoHeroine.cpp: her turn and her reactions.
    Task CoEnemySelect();
    Task CoAICardReaction();
    Task CoAIChangeReaction();
    Task CoAIMyChangeReaction();
    static Task CoPlayReaction(poker_neo::Reaction a_reaction);

    // Set in the scene.
    Ref<KVO_UIWinStar> m_playerWinStar;
    Ref<KVO_UIWinStar> m_enemyWinStar;
    Ref<KVO_UIButton> m_changeButton;
    Ref<KVO_UIButton> m_duelButton;
    Ref<KVO_UIButton> m_lookButton;
    Template m_cardPrefab;
    Ref<Node> m_cardParent;
    Ref<Node> m_locStart;
    Ref<Node> m_locPlayer;
    Ref<Node> m_locEnemy;
    Ref<Node> m_locDrop;
    Ref<Node> m_locEnd;
    Ref<Node> m_locPlayerBattle;
    Ref<Node> m_locEnemyBattle;
    Ref<Node> m_yourHandLabel;
    Ref<Node> m_enemyHandLabel;
    Ref<Node> m_trashHandLabel;
    Ref<engine::Label> m_yourChangeCountLabel;
    Ref<engine::Label> m_enemyChangeCountLabel;
    Ref<engine::Label> m_yourActionLabel;
    Ref<engine::Label> m_enemyActionLabel;
    Ref<engine::ClipPlayer> m_yourCallClip;
    Ref<engine::ClipPlayer> m_enemyCallClip;
    Ref<engine::Animator> m_selectAnimator;
    Ref<Node> m_enemyStatusBase;
    Ref<engine::Label> m_enemyStatusReadingLabel;
    Ref<engine::Label> m_enemyStatusPokerFaceDrawLabel;
    Ref<engine::Label> m_enemyStatusPokerFaceForecastLabel;
    Ref<engine::Label> m_enemyStatusPokerFaceTrashLabel;
    Ref<engine::Label> m_enemyStatusForecastLabel;
    Ref<engine::Label> m_enemyChangeWeightLabel;
    Ref<engine::Label> m_enemyDuelWeightLabel;
    Ref<engine::Label> m_enemyLookWeightLabel;
    std::vector<int> m_freeBattleAIFakeIndexList;

    // Set at run time.
    Ref<KVO_Chara> m_chara;
    KVO_TrumpDeck m_deck;
    std::vector<Ref<KVO_IndianPokerNeo_Card>> m_cardList;
    std::vector<Ref<KVO_IndianPokerNeo_Card>> m_useCardList;
    std::vector<PlayerInfo> m_playerInfo;
    int m_currentCardIndex = 0;
    KVO_List_IndianPokerNeoParam m_currentParam;
    bool m_hasParam = false;
    AIInfo m_AI;
    bool m_isNextGame = false;
    bool m_isSelecting = false;
    int m_gameCount = 0;
};
