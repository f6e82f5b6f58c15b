/*
 * Flips a stored state on each permitted click, then runs the handler and the global command that
 * belong to the new state. RefleshObject derives the look from m_isToggleOn alone, so code that
 * changes the flag has to call it, as SetToggle does. The caption's shift is separate: the
 * button's pressed state is polled and handed to PressedLabel.
 */
#include "ui/controls/KVO_UIToggleButton.h"

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "framework/commands/KVO_GlobalCommand.h"
#include "framework/root/KVO_System.h"
#include "ui/Shortcuts.h"

void KVO_UIToggleButton::Describe(Fields<KVO_UIToggleButton>& a_fields) {
    a_fields.Inherit<KVO_UIControl>();
    a_fields.Add("m_isToggleOn", &KVO_UIToggleButton::m_isToggleOn);
    a_fields.Add("m_button", &KVO_UIToggleButton::m_button).Required();
    a_fields.Add("m_nameLabel", &KVO_UIToggleButton::m_nameLabel);
    a_fields.Add("m_pressedLabelOffset", &KVO_UIToggleButton::m_pressedLabelOffset);
    a_fields.Add("m_toggleOnEnableObject", &KVO_UIToggleButton::m_toggleOnEnableObject);
    a_fields.Add("m_toggleOffEnableObject", &KVO_UIToggleButton::m_toggleOffEnableObject);
    a_fields.Add("m_se", &KVO_UIToggleButton::m_se).Names("cue");
    a_fields.Add("m_toggleOnGlobalCommand", &KVO_UIToggleButton::m_toggleOnGlobalCommand).Names("command");
    a_fields.Add("m_toggleOffGlobalCommand", &KVO_UIToggleButton::m_toggleOffGlobalCommand).Names("command");
    a_fields.Method("_OnClick", &KVO_UIToggleButton::_OnClick);
}

void KVO_UIToggleButton::OnCreate() {
    KVO_UIControl::OnCreate();
    m_button->Clicked().Add(this, [this] { _OnClick(); });
    // Has to come before the first SetPressed, since Attach records the caption's unshifted
    // position.
    m_pressedLabel.Attach(m_nameLabel, m_pressedLabelOffset);
}

void KVO_UIToggleButton::OnEnable() {
    m_pressedLabel.SetPressed(m_button->IsPressed());
}

void KVO_UIToggleButton::OnStart() {
    RefleshObject();
}

void KVO_UIToggleButton::OnLateUpdate() {
    m_pressedLabel.SetPressed(m_button->IsPressed());
}

void KVO_UIToggleButton::_OnClick() {
    const bool isOn = !m_isToggleOn;
    // The check is on the state being entered: with m_isEnableToggleOff false, a click while on
    // does nothing, not even the cue.
    if (!(isOn ? m_isEnableToggleOn : m_isEnableToggleOff)) return;
    ui::PlayCue(m_se);
    // Comes before the handler and the command, so both find IsToggleOn already giving the new
    // state.
    SetToggle(isOn);
    if (const Process& handler = isOn ? m_toggleOnCallback : m_toggleOffCallback) StartProcess(handler);
    const std::string& command = isOn ? m_toggleOnGlobalCommand : m_toggleOffGlobalCommand;
    // Does not wait for a handler that is still in progress.
    if (!command.empty()) KVO_System::GlobalCommand()->Exec(command);
}

void KVO_UIToggleButton::SetToggle(bool a_isOn) {
    m_isToggleOn = a_isOn;
    RefleshObject();
}

void KVO_UIToggleButton::SetToggleCallback(Process a_on, Process a_off) {
    m_toggleOnCallback = std::move(a_on);
    m_toggleOffCallback = std::move(a_off);
}

void KVO_UIToggleButton::RefleshObject() {
    ui::SetAllActive(m_toggleOnEnableObject, m_isToggleOn);
    ui::SetAllActive(m_toggleOffEnableObject, !m_isToggleOn);
}

void KVO_UIToggleButton::SetName(const std::string& a_text) {
    if (m_nameLabel) m_nameLabel->SetText(a_text);
}

// False without a button. This is the widget's own interactable state, apart from the two flags
// that limit each direction.
bool KVO_UIToggleButton::buttonEnabled() const {
    return m_button && m_button->IsInteractable();
}

void KVO_UIToggleButton::SetButtonEnabled(bool a_isEnabled) {
    if (m_button) m_button->SetInteractable(a_isEnabled);
}

Button* KVO_UIToggleButton::Widget() const {
    return m_button;
}
