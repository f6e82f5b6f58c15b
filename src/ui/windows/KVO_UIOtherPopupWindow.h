#pragma once

#include "framework/Prelude.h"
#include "ui/windows/KVO_UIWindow.h"

/// A plain window that survives scene loads.
class KVO_UIOtherPopupWindow : public KVO_UIWindow {
public:
    void OnStart() override {
        GetNode()->KeepAcrossScenes();
        KVO_UIWindow::OnStart();
    }
};
