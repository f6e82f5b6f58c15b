/*
 * Registers the fields of the design data under text names, one Describe for each struct. The
 * outermost one lists the prediction type and two vectors, whose element structs have their own
 * Describe above it. No value is checked or computed here, so a new member needs its own line in
 * the matching function.
 */
#include "tablegames/chips/KVO_IndianPokerAIParam.h"

void KVO_IndianPokerAIParam::Personallity::Describe(Fields<Personallity>& a_fields) {
    a_fields.Add("m_cardPredictionRate", &Personallity::m_cardPredictionRate);
    a_fields.Add("m_critialPredictionRate", &Personallity::m_critialPredictionRate);
    a_fields.Add("m_gritPower", &Personallity::m_gritPower);
    a_fields.Add("m_pokerFace", &Personallity::m_pokerFace);
    // Three sets of the same shape start here, each with a Min, a Max and a Noise: disad, normal
    // and advantage.
    a_fields.Add("m_disadBetRateMin", &Personallity::m_disadBetRateMin);
    a_fields.Add("m_disadBetRateMax", &Personallity::m_disadBetRateMax);
    a_fields.Add("m_disadBetRateNoise", &Personallity::m_disadBetRateNoise);
    a_fields.Add("m_normalBetRateMin", &Personallity::m_normalBetRateMin);
    a_fields.Add("m_normalBetRateMax", &Personallity::m_normalBetRateMax);
    a_fields.Add("m_normalBetRateNoise", &Personallity::m_normalBetRateNoise);
    a_fields.Add("m_advantageBetRateMin", &Personallity::m_advantageBetRateMin);
    a_fields.Add("m_advantageBetRateMax", &Personallity::m_advantageBetRateMax);
    a_fields.Add("m_advantageBetRateNoise", &Personallity::m_advantageBetRateNoise);
}

void KVO_IndianPokerAIParam::StateAction::Describe(Fields<StateAction>& a_fields) {
    a_fields.Add("m_state", &StateAction::m_state);
    a_fields.Add("m_stateParam", &StateAction::m_stateParam);
    // A plain int, unlike m_state, so the type puts no limit on what a row may hold.
    a_fields.Add("m_action", &StateAction::m_action);
    a_fields.Add("m_text", &StateAction::m_text).Names("text");
}

void KVO_IndianPokerAIParam::Describe(Fields<KVO_IndianPokerAIParam>& a_fields) {
    a_fields.Add("m_cardPredictionType", &KVO_IndianPokerAIParam::m_cardPredictionType);
    a_fields.Add("m_presonallity", &KVO_IndianPokerAIParam::m_presonallity);
    a_fields.Add("m_stateActionList", &KVO_IndianPokerAIParam::m_stateActionList);
}
