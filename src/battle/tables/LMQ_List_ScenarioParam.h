#pragma once

#include <string>

#include "battle/tables/BattleDefines.h"
#include "engine/core/Asset.h"

/// One line of battle dialogue, with the face that goes with it.
struct LMQ_List_ScenarioParam {
    static void Describe(engine::Fields<LMQ_List_ScenarioParam>& a_fields);

    int scenario_id = 0;
    int chara_id = 0;
    LMQ_List_FacialMayuDefine face_mayu = LMQ_List_FacialMayuDefine::Normal;
    LMQ_List_FacialEyeDefine face_eye_left = LMQ_List_FacialEyeDefine::Normal;
    LMQ_List_FacialEyeDefine face_eye_right = LMQ_List_FacialEyeDefine::Normal;
    LMQ_List_FacialMouthDefine face_mouth = LMQ_List_FacialMouthDefine::Normal;
    float eye_pos_x = 0;
    float eye_pos_y = 0;
    LMQ_List_FeelDefine feel = LMQ_List_FeelDefine::Stop;
    float ball_time = 0;
    float grav_scale = 0;
    int balloon_type = 0;  ///< 0 speech, 1 thought, 2 shout, 3 never scrambled.
    float tensionUp = 0;
    LMQ_List_SerifTimingDefine serif_timing = LMQ_List_SerifTimingDefine::ReturnBall;
    int weapon_display = -1;  ///< 1 arms the speaker, 0 disarms, anything else changes nothing.
    std::string bgm;
    int repeat = 0;
    int skip_group = 0;
    std::string text_jpn;
    std::string text_s_jpn;  ///< Said instead to the listeners that the speaker's `talkType` marks.
};

using LMQ_List_ScenarioParamData = engine::Table<LMQ_List_ScenarioParam>;
