// KVO_Chara: playing the rows of a pose table.
#include "engine/animation/Animator.h"
#include "meta/heroine/KVO_Chara.h"

// Forgets everything remembered from the last table, so the new one's first pose starts its motion
// even if the trigger has the same name.
void KVO_Chara::SetPose(Asset<KVO_CharaPose> a_charaPose) {
    m_charaPose = std::move(a_charaPose);
    m_charaPoseIndex = -1;
    m_lastMotion = KVO_Define_CharaMotion::None;
    m_poseMotionName.clear();
}

void KVO_Chara::NextPose() {
    if (PoseCount() == 0) return;
    // From -1, as SetPose leaves it, this gives row 0; after the last row it wraps to 0.
    m_charaPoseIndex = (m_charaPoseIndex + 1) % PoseCount();
    PlayPose(m_charaPoseIndex);
}

int KVO_Chara::RandomPose() {
    if (PoseCount() == 0) return -1;
    const int index = Random::Range(0, PoseCount());
    // With three rows and row 2 current, drawing 2 plays row 0 instead. The current index has
    // moved although -1 is returned.
    if (index == m_charaPoseIndex) {
        NextPose();
        return -1;
    }
    m_charaPoseIndex = index;
    PlayPose(index);
    return index;
}

void KVO_Chara::PlayPose(int a_index, bool /*a_indexUpdate*/) {
    PlayPoseRow(a_index, false);
}

void KVO_Chara::PlayPoseForce(int a_index) {
    PlayPoseRow(a_index, true);
}

void KVO_Chara::PlayPoseRow(int a_index, bool a_isForced) {
    const KVO_CharaPose::Pose* pose = FindPose(a_index);
    if (!pose) return;
    // A trigger still waiting from an earlier request could otherwise fire after this pose's own.
    m_animMotion->ResetAllTriggers();
    // A repeated motion is not restarted, but the face below is still applied.
    if (!pose->m_motionName.empty() && (a_isForced || pose->m_motionName != m_poseMotionName)) {
        m_animMotion->SetTrigger(pose->m_motionName);
        m_poseMotionName = pose->m_motionName;
    }
    PlayFace(a_index);
}

void KVO_Chara::PlayFace(int a_index) {
    const KVO_CharaPose::Pose* pose = FindPose(a_index);
    if (!pose) return;
    SetFaceMatsuge(pose->m_eye);
    SetFaceMayuge(pose->m_mayu);
    SetFaceMouth(pose->m_mouth);
    SetFaceEyePositionX(pose->m_eyePosition.x);
    SetFaceEyePositionY(pose->m_eyePosition.y);

    // The face animator acts on changes, so it must forget its shapes or it could not bring the same ones back.
    if (!m_animFacial) return;
    for (const char* parameter : {"Eye", "Mayu", "Mouth"}) m_animFacial->SetInt(parameter, -1);
}

// Without a table the count is 0, so every index gives null.
const KVO_CharaPose::Pose* KVO_Chara::FindPose(int a_index) const {
    return a_index >= 0 && a_index < PoseCount() ? &m_charaPose->m_poseList[a_index] : nullptr;
}
