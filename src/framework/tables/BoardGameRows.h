#pragma once

#include "engine/core/Component.h"

/// An Othello stage: the heroine's weights and what counts as success.
struct KVO_List_OthelloParam {
    static void Describe(engine::Fields<KVO_List_OthelloParam>& a_fields);

    int m_stageNum = 0;
    int m_AIBoardLevel = 0;
    float m_AIBoardRate = 0;
    float m_AIScoreRate = 0;
    float m_AIOpenRate = 0;
    float m_AIDeadZoneRate = 0;
    int m_AIEnemyRead = 0;
    int m_AIBugFixed = 0;
    int m_successCondition = 0;
    int m_successParam = 0;
    int m_playerFirst = 0;
};

/// A tic-tac-toe stage: the length of the match and the heroine's skill.
struct KVO_List_TicTacToeParam {
    static void Describe(engine::Fields<KVO_List_TicTacToeParam>& a_fields);

    int m_stageNum = 0;
    int m_winningCount = 0;
    int m_losingCount = 0;
    int m_gameCount = 0;
    float m_optimalRate = 0;
    float m_reachMissRate = 0;
    int m_playerFirst = 0;
};
