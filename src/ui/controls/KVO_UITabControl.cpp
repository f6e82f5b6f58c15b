/*
 * Keeps one toggle button of a row switched on. There is no click handler: each update polls the
 * buttons through Reflesh, and RefleshToggleButton then brings the whole row into line with
 * m_currentIndex.
 */
#include "ui/controls/KVO_UITabControl.h"

#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "ui/controls/KVO_UIToggleButton.h"

void KVO_UITabControl::Describe(Fields<KVO_UITabControl>& a_fields) {
    a_fields.Add("m_toggleButtonList", &KVO_UITabControl::m_toggleButtonList).Required();
    a_fields.Add("m_defaultIndex", &KVO_UITabControl::m_defaultIndex);
    a_fields.Add("m_indexGlobalParameter", &KVO_UITabControl::m_indexGlobalParameter);
}

void KVO_UITabControl::OnStart() {
    for (const Ref<KVO_UIToggleButton>& tab : m_toggleButtonList) {
        tab->SetEnableToggleOn(true);
        // Barring the switch-off keeps the current tab from being turned off by itself, which
        // would leave none on.
        tab->SetEnableToggleOff(false);
    }
    // A named global parameter takes precedence over the default index. An index outside the list
    // leaves every tab off until one is switched on.
    m_currentIndex = m_indexGlobalParameter.empty()
                         ? m_defaultIndex
                         : KVO_System::GlobalCommand()->GetGlobalParamInt(m_indexGlobalParameter);
    RefleshToggleButton();
}

void KVO_UITabControl::Reflesh() {
    for (int index = 0; index < std::ssize(m_toggleButtonList); ++index) {
        // If tab 0 is current and tab 2 is switched on, both are on for a moment; 0 is skipped, 2
        // becomes current and 0 is switched off. Of several new ones the lowest index wins.
        if (index == m_currentIndex || !m_toggleButtonList[index]->IsToggleOn()) continue;
        m_currentIndex = index;
        RefleshToggleButton();
        return;
    }
}

void KVO_UITabControl::RefleshToggleButton() {
    for (int index = 0; index < std::ssize(m_toggleButtonList); ++index) {
        m_toggleButtonList[index]->SetToggle(index == m_currentIndex);
    }
}
