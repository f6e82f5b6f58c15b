/*
 * Each late update copies the linked node's world position and local scale, then its local z
 * angle, clamped to the two limits.
 */
#include "meta/heroine/KVO_Chara_LinkageBone.h"

#include "framework/util/KVO_TransformExtensions.h"

void KVO_Chara_LinkageBone::Describe(Fields<KVO_Chara_LinkageBone>& a_fields) {
    a_fields.Add("m_linkageObject", &KVO_Chara_LinkageBone::m_linkageObject).Required();
    a_fields.Add("m_enableRangeMin", &KVO_Chara_LinkageBone::m_enableRangeMin);
    a_fields.Add("m_enableRangeMax", &KVO_Chara_LinkageBone::m_enableRangeMax);
}

void KVO_Chara_LinkageBone::OnLateUpdate() {
    constexpr float kFullTurn = 360;
    GetNode()->SetWorldPosition(m_linkageObject->WorldPosition());
    GetNode()->SetLocalScale(m_linkageObject->LocalScale());
    float angle = m_linkageObject->LocalAngles().z;
    // A z angle of -30 becomes 330 here, so limits of 300 to 360 let it through.
    if (angle < 0) angle += kFullTurn;
    KVO_TransformExtensions::SetLocalEulerAnglesZ(GetNode(), glm::clamp(angle, m_enableRangeMin, m_enableRangeMax));
}
