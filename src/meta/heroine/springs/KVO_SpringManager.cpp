/*
 * Steps the chain in list order, so a bone higher up has turned before the next one reads its
 * world position.
 */
#include "meta/heroine/springs/KVO_SpringManager.h"

#include "meta/heroine/springs/KVO_SpringBone.h"

void KVO_SpringManager::Describe(Fields<KVO_SpringManager>& a_fields) {
    a_fields.Add("m_springBones", &KVO_SpringManager::m_springBones);
}

void KVO_SpringManager::OnCreate() {
    // The next bone's node becomes the child, which gives this bone its length.
    for (size_t i = 1; i < m_springBones.size(); ++i) m_springBones[i - 1]->SetChild(m_springBones[i]->GetNode());
}

void KVO_SpringManager::Reset() {
    ForEachSwingingBone(&KVO_SpringBone::Reset);
}

void KVO_SpringManager::UpdateLocalPotision() {
    ForEachSwingingBone(&KVO_SpringBone::UpdateLocalPosition);
}

void KVO_SpringManager::OnLateUpdate() {
    ForEachSwingingBone(&KVO_SpringBone::UpdateSpring);
}

void KVO_SpringManager::ForEachSwingingBone(void (KVO_SpringBone::*a_step)()) {
    // Adding 1 to i keeps an empty list from wrapping below zero.
    for (size_t i = 0; i + 1 < m_springBones.size(); ++i) ((*m_springBones[i]).*a_step)();
}
