/*
 * Switches off every listed node at start, then switches on those listed for the language current
 * at that moment.
 */
#include "framework/localization/KVO_LocalizeObjectSwitch.h"

#include "engine/core/Node.h"
#include "framework/root/KVO_System.h"

using namespace engine;

void KVO_LocalizeObjectSwitch::LocalizeObjectList::Describe(Fields<LocalizeObjectList>& a_fields) {
    a_fields.Add("m_language", &LocalizeObjectList::m_language).Required();
    a_fields.Add("m_enableObjectList", &LocalizeObjectList::m_enableObjectList);
}

void KVO_LocalizeObjectSwitch::Describe(Fields<KVO_LocalizeObjectSwitch>& a_fields) {
    a_fields.Add("m_list", &KVO_LocalizeObjectSwitch::m_list);
}

void KVO_LocalizeObjectSwitch::OnStart() {
    for (const LocalizeObjectList& entry : m_list) {
        for (const Ref<Node>& node : entry.m_enableObjectList) node->SetActive(false);
    }
    // A second pass is needed because a node may be listed under several languages; in a single
    // pass a later entry for another language would switch it off again.
    for (const LocalizeObjectList& entry : m_list) {
        if (entry.m_language != KVO_System::Localize()->CurrentLanguage()) continue;
        for (const Ref<Node>& node : entry.m_enableObjectList) node->SetActive(true);
    }
}
