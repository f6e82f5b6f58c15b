#pragma once

#include <string>

#include "tablegames/cards/PairTableGame.h"
#include "tablegames/pelmanism/PelmanismMemory.h"

/// The memory game of pairs against the heroine. A pair scores its two cards and lets its finder go on.
class KVO_Pelmanism : public PairTableGame {
public:
    using CardState = PelmanismMemory::CardState;
    using CardLog = PelmanismMemory::CardLog;

    static void Describe(Fields<KVO_Pelmanism>& a_fields);

    Turn CurrentTurn() const { return m_turn; }
    /// Every card has been taken.
    bool CheckGameEnd() const;

    Task OnPostSetup() override;

private:
    // KVO_Pelmanism.cpp: the set-up, the order of turns and the result.
    void UseFreeBattleSettings();
    Task CoMain();
    Task CoPlayerTurn();
    Task CoEnemyTurn();
    Task CoAIThink();
    Task CoResult();
    void CheckMissionSuccess() const;

    // KVO_PelmanismTry.cpp: one try of two cards, by either side.
    Task OnButtonCard(int a_index) override;
    Task CoPointAt(Ref<Card> a_card);
    Task CoSettleTry();
    Task CoTakePair();
    void FlyToScore(int a_index);
    Task OnSocredPlayer(int a_index);
    Task OnSocredEnemy(int a_index);
    void TakeOpenCard(int a_index);
    void CountCardMissions() const;
    Task CoGoOn();
    Task CoMiss();
    Task CoExchangeMissedCards();

    bool IsPlayerTurn() const { return m_turn == Turn::Player; }

    Vec3 m_arrowOffsetAdd{0, 80, 0};
    std::string m_textKey_CharaTurn;
    std::string m_textKey_GameOver;
    float m_time_EnemyTurn = 0.25f;
    float m_time_Arrow = 1;
    float m_time_EnemyDrawInterval = 0.5f;
    float m_time_EnemyNextWait = 1;
    float m_time_TurnEndWait = 1;
    float m_time_GetCard1Wait = 1;
    float m_time_GetCard2Wait = 0.15f;
    float m_time_GameOver = 2;
    float m_time_Result = 1;
    int m_scenario_YourHit = 20008;
    int m_scenario_YourTurnNext = 20010;
    int m_scenario_YourMiss = 20011;
    int m_scenario_EnemyTurn = 20012;
    int m_scenario_EnemySelect1 = 20013;
    int m_scenario_EnemySelect2 = 20014;
    int m_scenario_EnemyHit = 20016;
    int m_scenario_EnemyMiss = 20017;
    int m_scenario_EnemyTurnNext = 20019;
    int m_scenario_YouWin = 20020;
    int m_scenario_YouLose = 20021;
    int m_scenario_Draw = 20022;

    Turn m_firstTurn = Turn::Player;
    Turn m_turn = Turn::Player;
    bool m_isTurnEnd = false;
    PelmanismMemory m_memory;
    /// The player has found a pair in this game.
    bool m_isCombo = false;
    /// Openings that have finished since the last one began. Of two quick taps, only the first to finish settles.
    int m_patchCounter = 0;
};
