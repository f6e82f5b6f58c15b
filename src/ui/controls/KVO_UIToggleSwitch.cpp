/*
 * Keeps a radio group in step by direct calls between its members. Enable switches the connected
 * members off before it shows its own on button. Disable changes its own switch only, so the calls
 * cannot go round in a loop.
 */
#include "ui/controls/KVO_UIToggleSwitch.h"

#include "ui/controls/KVO_UIButton.h"

void KVO_UIToggleSwitch::Describe(Fields<KVO_UIToggleSwitch>& a_fields) {
    a_fields.Inherit<KVO_UIControl>();
    a_fields.Add("m_enableButton", &KVO_UIToggleSwitch::m_enableButton).Required();
    a_fields.Add("m_disableButton", &KVO_UIToggleSwitch::m_disableButton).Required();
    a_fields.Add("m_isToggle", &KVO_UIToggleSwitch::m_isToggle);
    a_fields.Add("m_connectToggleSwitchList", &KVO_UIToggleSwitch::m_connectToggleSwitchList);
}

void KVO_UIToggleSwitch::OnStart() {
    // Both buttons turn the switch on, so pressing one that is already on leaves it on.
    const Process turnOn = [this] {
        Enable();
        return Task();
    };
    m_enableButton->SetClickCallback(turnOn);
    m_disableButton->SetClickCallback(turnOn);
    if (m_isToggle) {
        // If two connected members are both set on, the first to start clears m_isToggle on the
        // other, which then starts off.
        Enable();
    } else {
        Disable();
    }
}

void KVO_UIToggleSwitch::Enable() {
    // A group may be written as one list that all its members share.
    for (const Ref<KVO_UIToggleSwitch>& member : m_connectToggleSwitchList) {
        if (member != this) member->Disable();
    }
    Show(true);
}

void KVO_UIToggleSwitch::Disable() {
    Show(false);
}

void KVO_UIToggleSwitch::Show(bool a_isOn) {
    m_isToggle = a_isOn;
    m_enableButton->SetActive(a_isOn);
    m_disableButton->SetActive(!a_isOn);
}

KVO_UIButton* KVO_UIToggleSwitch::EnableButton() const {
    return m_enableButton;
}
KVO_UIButton* KVO_UIToggleSwitch::DisableButton() const {
    return m_disableButton;
}
