#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

/// One stage of a game type.
struct KVO_List_StageParam {
    static void Describe(engine::Fields<KVO_List_StageParam>& a_fields);

    bool IsRunnerStage() const { return m_gametype.starts_with("Velkor"); }
    std::string ClearFlagName() const { return m_clearFlagKey + "_CLEAR_" + std::to_string(m_stagenum); }
    std::string UnlockFlagName() const { return m_clearFlagKey + "_DIF_" + std::to_string(m_stagenum); }

    int m_id = 0;
    std::string m_gametype;
    int m_stagenum = 0;  // the number in saved keys and text keys
    int m_index = 0;     // place in the list of its game type, from 0
    int m_stamina = 0;
    float m_moveRate = 1;
    int m_credit_clearpoint = 0;
    int m_credit_initialbonus = 0;
    int m_exp_clearpoint = 0;
    int m_exp_initialbonus = 0;
    int m_scenarioId = -1;
    int m_serifType = 0;
    int m_newIcon = 0;
    std::string m_stagePrefab;
    std::string m_bgm;
    std::string m_back;
    std::string m_backFront;
    std::string m_nature;
    int m_hard = 0;
    std::vector<int> m_timeLimit;
    int m_enableTiredTime = 0;
    int m_enableTiredDamage = 0;
    int m_tiredOffset = 0;
    int m_cureTired = 0;
    int m_isThunderStart = 0;
    int m_isRainEnd = 0;
    int m_isEnableLensFlare = 0;
    int m_isEnding = 0;
    int m_isTutorial = 0;
    std::string m_difficultyKey;  // stem of the text keys
    std::string m_clearFlagKey;   // stem of the saved flags; empty for a stage that is always open
    int m_isReview = 0;
};
