#pragma once

#include <array>
#include <vector>

#include "tablegames/common/TableGame.h"
#include "tablegames/speed/KVO_Speed_Card.h"
#include "tablegames/speed/KVO_Speed_Deck.h"
#include "tablegames/speed/KVO_Speed_Lead.h"
#include "tablegames/speed/SpeedPace.h"

namespace engine {
class Label;
}

/// Speed against the heroine: both sides race, without turns, to put their 26 cards onto two centre piles.
/// When nobody can move there is a break, in which each side turns up a new centre card.
class KVO_Speed : public TableGame {
public:
    using PlayerType = speed_rules::PlayerType;
    using BoostMode = SpeedPace::BoostMode;
    /// A side does one thing at a time.
    enum class PlayerState { Idle, DeckToLead, PlaceToLead, DrawToPlace };
    /// `Deck` and `Place` wait for the player to tap the card to turn up.
    enum class BreakState { None, Break, Deck, Place, Decide };
    enum class Result { None, Win, Lose, Draw };

    /// Where a side's draw pile and face-up cards lie.
    struct PlayerPlace {
        static void Describe(Fields<PlayerPlace>& a_fields);

        Ref<Node> m_deckLocator;
        std::array<Ref<Node>, speed_rules::kPlaceCount> m_cardLocator;
        std::array<Ref<KVO_Speed_Card>, speed_rules::kPlaceCount> m_cardList;
    };

    struct PlayerCard {
        Ref<KVO_Speed_Deck> m_deck;
        /// Used in order, as the pile is drawn from.
        std::vector<Ref<KVO_Speed_Card>> m_cardList;
    };

    struct Player {
        bool HasDeckCards() const { return m_card.m_deck->GetCount() > 0; }
        /// A card on its way out of the draw pile is still held.
        bool HoldsCards() const;

        PlayerType m_type = PlayerType::Player;
        PlayerPlace m_place;
        PlayerCard m_card;
        PlayerState m_state = PlayerState::Idle;
        /// The centre pile that it turns up onto.
        Ref<KVO_Speed_Lead> m_lead;
        int m_drawCount = 0;
        bool m_isCardInFlight = false;
    };

    static constexpr float DefaultCardSpeed = KVO_Speed_Card::kSpeed;
    static constexpr float CardToLeadSpeed = 4.5f;

    static void Describe(Fields<KVO_Speed>& a_fields);

    const Player& Side(PlayerType a_type) const { return m_playerList[static_cast<int>(a_type)]; }
    BreakState CurrentBreakState() const { return m_breakState; }
    Result CurrentResult() const { return m_result; }
    const KVO_List_SpeedParam& CurrentParam() const { return m_currentParam; }
    float PlayTime() const { return m_time; }
    static bool CanDraw(const Player& a_player) { return a_player.HasDeckCards() && GetEnableDrawIndex(a_player) >= 0; }
    /// The first centre pile that takes the card, or null.
    KVO_Speed_Lead* FindLeadFor(const KVO_Speed_Card* a_card) const;

    void OnStart() override;
    void OnUpdate() override;
    Task OnPreSetup() override;
    Task OnPostSetup() override;

private:
    /// The heroine's timers, as points on the scene's clock.
    struct AIParam {
        /// From when she sees each centre pile, and each of her cards.
        std::array<float, speed_rules::kLeadCount> m_leadRecognitionTime{};
        std::array<float, speed_rules::kPlaceCount> m_cardRecognitionTime{};
        /// From when she may draw.
        float m_emptyRecognitionTime = 0;
        /// From when the player counts as idle.
        float m_playerActionWait = 0;
        bool m_isPlayerIdling = false;
        /// From when she remarks on being stuck.
        float m_enemyActionWait = 0;
        SpeedPace m_pace;
    };

    Player& You() { return m_playerList.front(); }
    Player& Heroine() { return m_playerList.back(); }

    // KVO_Speed.cpp: the set-up, the clock and the moves of either side.
    void BuildSide(PlayerType a_type);
    KVO_List_SpeedParam ChooseRow() const;
    void CheckTimeMission();
    void OnClickDeck();
    void OnClickCard(KVO_Speed_Card& a_card);
    bool SetAction(PlayerType a_playerType, PlayerState a_state, KVO_Speed_Card* a_targetCard = nullptr);
    /// The lowest empty place, or -1.
    static int GetEnableDrawIndex(const Player& a_player);
    Task CoDrawCardPointToPoint(Player* a_player, Vec3 a_basePosition, Vec3 a_targetPosition, float a_speed);
    Task CoDrawToPlace(Player* a_player, float a_speed);
    Task CoDeckToLead(Player* a_player, float a_speed);
    Task CoPlaceToLeadForce(Player* a_player, float a_speed, Ref<KVO_Speed_Card> a_card);

    // KVO_SpeedMatch.cpp: the deal, the breaks and the result.
    Task CoMain();
    Task CoDeal();
    Task CoWaitIdle();
    bool IsBreak() const;
    Task CoBreak();
    Task CoBreakPlayer();
    Task CoBreakEnemy();
    void OnPutCard(KVO_Speed_Lead& a_lead, KVO_Speed_Card& a_card, PlayerType a_player, bool a_isOpen);
    Result CheckGameOver();
    Task CoResult();
    void CountWinMissions() const;

    // KVO_SpeedHeroine.cpp: her play, and her hints to an idle player.
    Task CoThinkAI();
    Task CoPlaceToLeadAI(Ref<KVO_Speed_Card> a_card, Ref<KVO_Speed_Lead> a_lead);
    Task CoCheckStartBoostMode();
    void NoticePut(const KVO_Speed_Lead& a_lead, PlayerType a_player, bool a_isOpen);
    /// The side cannot draw, and has nothing for its own centre pile.
    static bool IsBreak(const Player& a_player);
    void WatchPlayer();
    void EndPlayerIdling();
    /// True when it shows a card that the player could put.
    bool SetEnableArrow(bool a_enabled);

    Template m_deckPrefab;
    Template m_cardPrefab;
    Ref<Node> m_cardParent;
    /// The player's, then the heroine's.
    std::array<Ref<KVO_Speed_Lead>, speed_rules::kLeadCount> m_leadList;
    std::array<PlayerPlace, 2> m_playerPlaceList;
    Ref<Node> m_deckArrowAnimator;
    std::array<Ref<Node>, speed_rules::kPlaceCount> m_cardArrowAnimator;
    float m_time_BreakFirstWait = 0.5f;
    float m_time_BreakMessage = 0.75f;
    float m_time_GameOver = 1;
    float m_time_Result = 1;
    float m_time_PlayerIdlingTime = 5;
    float m_time_EnemyIdlingTime = 4;
    int m_scenario_GameStart = 40000;
    int m_scenario_Break = 40001;
    int m_scenario_BreakContinue = 40002;
    int m_scenario_PutEnemy = 40003;
    int m_scenario_PlayerIdling = 40005;
    int m_scenario_ContinueGame = 40006;
    int m_scenario_EnemyStop = 40007;
    int m_scenario_PlayerWin = 40012;
    int m_scenario_EnemyWin = 40013;
    /// For each boost level of a free battle, the row that gives the boost.
    std::vector<int> m_freeBattleAIBoostIndexList;
    Ref<Label> m_uiTimeLabel;

    std::array<Player, 2> m_playerList;
    BreakState m_breakState = BreakState::None;
    Result m_result = Result::None;
    KVO_List_SpeedParam m_currentParam;
    AIParam m_AIParam;
    /// The opening turn-up has happened.
    bool m_isFirstBreak = false;
    bool m_isGamePlay = false;
    float m_time = 0;
};
