#pragma once

#include <vector>

#include "engine/core/Fields.h"

/// The face that a runner makes in one situation, from one level of tiredness on.
struct RZT_List_FacialParam {
    enum class Type {
        None,
        Normal,
        Attack,
        Avoid,
        Recovery,
        SpecialWalk,
        SpecialJump,
        HopStep,
        Dash,
        Idle,
        Wing,
        RainbowStar,
        Surprise
    };
    // None leaves that part of the face as it is.
    enum class Eye { Normal, Half, Close, Nico, Maru, Batsu, None };
    enum class Mayuge { Normal, Anger, Sad, Heikou, Surprise, None };
    enum class Mouth { Normal, Henoji, OpenSadS, OpenSadL, OpenAwawa, OpenPresureS, OpenPresureL, None };

    static void Describe(engine::Fields<RZT_List_FacialParam>& a_fields) {
        a_fields.Add("m_type", &RZT_List_FacialParam::m_type);
        a_fields.Add("m_tired", &RZT_List_FacialParam::m_tired);
        a_fields.Add("m_eye", &RZT_List_FacialParam::m_eye);
        a_fields.Add("m_mayuge", &RZT_List_FacialParam::m_mayuge);
        a_fields.Add("m_mouth", &RZT_List_FacialParam::m_mouth);
    }

    Type m_type = Type::None;
    int m_tired = 0;
    Eye m_eye = Eye::Normal;
    Mayuge m_mayuge = Mayuge::Normal;
    Mouth m_mouth = Mouth::Normal;
};

/// The table of the runner's faces.
struct RZT_List_FacialParamData {
    std::vector<RZT_List_FacialParam> list;
};
