/*
 * Holds a bone at its starting rotation every frame, with the z angle negated while the character
 * above it is mirrored.
 */
#include "battle/character/KVO_SwingBone2D.h"

#include "battle/character/CharaBase.h"
#include "framework/util/KVO_TransformExtensions.h"

void KVO_SwingBone2D::OnStart() {
    m_charaBase = GetNode()->GetAbove<LQM::Object::CharaBase>();
    m_baseRotation = KVO_TransformExtensions::EulerAngles(GetNode());
}

void KVO_SwingBone2D::OnUpdate() {
    if (!m_charaBase) return;
    // A starting angle of 30 becomes -30.
    const float angle = m_charaBase->IsLRReverse() ? -m_baseRotation.z : m_baseRotation.z;
    KVO_TransformExtensions::SetEulerAngles(GetNode(), m_baseRotation.x, m_baseRotation.y, angle);
}
