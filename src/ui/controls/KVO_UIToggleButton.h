#pragma once

#include <string>
#include <vector>
#include "ui/controls/KVO_UIControl.h"
#include "ui/controls/PressedLabel.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

/// One button that flips between on and off, with a look, a handler and a command for each.
class KVO_UIToggleButton : public KVO_UIControl {
public:
    static void Describe(Fields<KVO_UIToggleButton>& a_fields);

    /// Changes the state and the look only: no sound, handler or command.
    void SetToggle(bool a_isOn);
    bool IsToggleOn() const { return m_isToggleOn; }
    void SetToggleCallback(Process a_on, Process a_off);
    /// Whether a click may switch it on, or off.
    void SetEnableToggleOn(bool a_isAllowed) { m_isEnableToggleOn = a_isAllowed; }
    void SetEnableToggleOff(bool a_isAllowed) { m_isEnableToggleOff = a_isAllowed; }
    void RefleshObject();
    /// Takes a text, not a key.
    void SetName(const std::string& a_text);
    void _OnClick();

    bool buttonEnabled() const;
    void SetButtonEnabled(bool a_isEnabled);
    Button* Widget() const;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool m_isToggleOn = true;
    Ref<Button> m_button;
    Ref<Label> m_nameLabel;
    Vec3 m_pressedLabelOffset{0};
    std::vector<Ref<Node>> m_toggleOnEnableObject;
    std::vector<Ref<Node>> m_toggleOffEnableObject;
    std::string m_se;
    std::string m_toggleOnGlobalCommand;
    std::string m_toggleOffGlobalCommand;

    Process m_toggleOnCallback;
    Process m_toggleOffCallback;
    PressedLabel m_pressedLabel;
    bool m_isEnableToggleOn = true;
    bool m_isEnableToggleOff = true;
};
