#pragma once

#include <vector>

#include "engine/core/Fields.h"

/// The face that a runner makes in one situation, up to one level of tiredness.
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
    /// A type's rows are rising thresholds: the first that the tiredness does not exceed, or else the highest.
    /// Null for a type without rows.
    const RZT_List_FacialParam* GetParam(RZT_List_FacialParam::Type a_type, int a_tired) const {
        const RZT_List_FacialParam* highest = nullptr;
        for (const RZT_List_FacialParam& row : list) {
            if (row.m_type != a_type) continue;
            if (row.m_tired >= a_tired) return &row;
            if (!highest || row.m_tired > highest->m_tired) highest = &row;
        }
        return highest;
    }

    std::vector<RZT_List_FacialParam> list;
};
