/*
 * Shows the chosen node by scale. OnStart shows the whole list, the first late update narrows it
 * to the stored index, and SetIndex applies a new index at once.
 */
#include "meta/heroine/face/KVO_Chara_ToggleObjects.h"

#include <utility>

void KVO_Chara_ToggleObjects::Describe(Fields<KVO_Chara_ToggleObjects>& a_fields) {
    a_fields.Add("m_toggleObjectsList", &KVO_Chara_ToggleObjects::m_toggleObjectsList);
    a_fields.Add("m_index", &KVO_Chara_ToggleObjects::m_index);
    a_fields.Method("SetIndex", &KVO_Chara_ToggleObjects::SetIndex);
}

void KVO_Chara_ToggleObjects::SetIndex(int a_index) {
    m_index = a_index;
    Reflesh();
}

void KVO_Chara_ToggleObjects::OnLateUpdate() {
    if (!std::exchange(m_isSetup, true)) Reflesh();
}

void KVO_Chara_ToggleObjects::Show(int a_index) {
    // All are hidden first, because one node may stand in the list more than once.
    for (Node* node : m_toggleObjectsList) {
        if (node) node->SetLocalScale(Vec3(a_index == kAll ? 1.0f : 0.0f));
    }
    // kAll also ends here, after the loop has already given each node its full scale.
    if (a_index < 0 || a_index >= GetCount()) return;
    if (Node* shown = m_toggleObjectsList[a_index]) shown->SetLocalScale(Vec3(1));
}
