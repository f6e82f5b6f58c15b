#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

/// Cost and reward of a free battle at one level.
struct KVO_List_FreeBattleParam {
    static void Describe(engine::Fields<KVO_List_FreeBattleParam>& a_fields);

    std::string m_gametype;
    int m_level = 0;
    int m_aiIndex = 0;
    int m_staminaBase = 0;
    int m_credit_clearpoint = 0;
    int m_exp_clearpoint = 0;
    float m_firstRate = 0;
    float m_secondRate = 0;
    float m_changeRate = 0;
    float m_winCountRate = 0;
    float m_loseCountRate = 0;
    float m_cardCountRate = 0;
    float m_exchangeRate = 0;
    float m_boostRate = 0;
    float m_fakeRate = 0;
};

/// A card layout that a free battle of Pelmanism can use.
struct KVO_List_FreeBattlePelmanismParam {
    static void Describe(engine::Fields<KVO_List_FreeBattlePelmanismParam>& a_fields);

    int m_cardNumGroup = 0;
    std::vector<int> m_cardTable;
    float m_gridX = 0;
    float m_gridY = 0;
    float m_cardScale = 1;
};
