#pragma once

#include <string>
#include <vector>

#include "framework/Prelude.h"

/// Design data for the heroine of poker for chips: how she would judge her card, her personalities, and lines and
/// actions by the state of the game. Her play follows fixed rules, so the scene only holds it, for the designers.
struct KVO_IndianPokerAIParam {
    enum class CardPredictionType { REAL, CHEAT };
    enum class State {
        GAMESTART,
        ISDEALER,
        ISNOTDEALER,
        PREDICT,
        THINK,
        ACT_BET,
        REACT_BET,
        ACT_CALL,
        REACT_CALL,
        ACT_RAISE,
        REACT_RAISE,
        ACT_DROP,
        REACT_DROP,
        JUDGE,
        WIN,
        LOSE,
        DRAW,
        GAMEEND_WIN,
        GAMEEND_LOSE,
    };

    struct Personallity {
        static void Describe(Fields<Personallity>& a_fields);

        float m_cardPredictionRate = 0;
        float m_critialPredictionRate = 0;
        float m_gritPower = 0;
        float m_pokerFace = 0;
        float m_disadBetRateMin = 0;
        float m_disadBetRateMax = 0;
        float m_disadBetRateNoise = 0;
        float m_normalBetRateMin = 0;
        float m_normalBetRateMax = 0;
        float m_normalBetRateNoise = 0;
        float m_advantageBetRateMin = 0;
        float m_advantageBetRateMax = 0;
        float m_advantageBetRateNoise = 0;
    };

    struct StateAction {
        static void Describe(Fields<StateAction>& a_fields);

        State m_state = State::GAMESTART;
        int m_stateParam = 0;
        int m_action = 0;
        std::string m_text;
    };

    static void Describe(Fields<KVO_IndianPokerAIParam>& a_fields);

    CardPredictionType m_cardPredictionType = CardPredictionType::REAL;
    std::vector<Personallity> m_presonallity;
    std::vector<StateAction> m_stateActionList;
};
