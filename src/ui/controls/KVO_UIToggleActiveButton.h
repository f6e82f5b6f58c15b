#pragma once

#include <vector>
#include "ui/controls/KVO_UIObject.h"

class KVO_UIButton;

/// The game-speed control: it shows the button of the saved speed, and a click moves on to the next speed.
class KVO_UIToggleActiveButton : public KVO_UIObject {
public:
    static void Describe(Fields<KVO_UIToggleActiveButton>& a_fields);

    /// Shows the saved speed and makes it the time scale.
    void Reflesh();
    /// Refreshes, unless the scene hides this control and so plays at the normal speed.
    void Setup();
    /// Not the enable hook, for all its name: nothing calls it when the control is enabled.
    void OnEnabld() { Reflesh(); }  // NOLINT(bugprone-virtual-near-miss)
    Task OnClickButton(int a_index);

    void OnStart() override;

private:
    std::vector<Ref<KVO_UIButton>> m_toggleButtonList;
};
