#pragma once

#include "ui/windows/KVO_UIWindow.h"

/// The menu of the mini-games. Its buttons run the commands that its template gives them.
class KVO_UICommonGameMenuPopupWindow : public KVO_UIWindow {
public:
    Task CoOpen() override;
    Task OnEnterButton(int a_index) override;
};
