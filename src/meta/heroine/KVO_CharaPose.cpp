/*
 * Registers the fields of a pose table and its rows by name; KVO_Chara receives the table through
 * SetPose and plays its rows by index.
 */
#include "meta/heroine/KVO_CharaPose.h"

void KVO_CharaPose::Pose::Describe(Fields<Pose>& a_fields) {
    a_fields.Add("m_poseName", &Pose::m_poseName);
    a_fields.Add("m_motionName", &Pose::m_motionName);
    a_fields.Add("m_eyePosition", &Pose::m_eyePosition);
    a_fields.Add("m_eye", &Pose::m_eye);
    a_fields.Add("m_mayu", &Pose::m_mayu);
    a_fields.Add("m_mouth", &Pose::m_mouth);
}

void KVO_CharaPose::Describe(Fields<KVO_CharaPose>& a_fields) {
    a_fields.Add("m_poseList", &KVO_CharaPose::m_poseList);
}
