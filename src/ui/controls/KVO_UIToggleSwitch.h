#pragma once

#include <vector>
#include "ui/controls/KVO_UIControl.h"

class KVO_UIButton;

/// A member of a radio group: it shows one of two buttons, and a press on either turns it on and the others off.
/// It gives both buttons their handlers when it starts; a screen may replace them after that.
class KVO_UIToggleSwitch : public KVO_UIControl {
public:
    static void Describe(Fields<KVO_UIToggleSwitch>& a_fields);

    void Enable();
    /// Leaves the rest of the group alone.
    void Disable();
    /// Shown while the switch is on.
    KVO_UIButton* EnableButton() const;
    /// Shown while the switch is off.
    KVO_UIButton* DisableButton() const;

    void OnStart() override;

private:
    void Show(bool a_isOn);

    Ref<KVO_UIButton> m_enableButton;
    Ref<KVO_UIButton> m_disableButton;
    bool m_isToggle = false;
    std::vector<Ref<KVO_UIToggleSwitch>> m_connectToggleSwitchList;
};
