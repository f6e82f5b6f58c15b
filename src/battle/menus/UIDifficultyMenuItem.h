#pragma once

#include "battle/menus/UIMenuItem.h"
#include "battle/system/OmbristSystem.h"
#include "ui/Shortcuts.h"

namespace LQM::UI {

/// Chooses the difficulty by which the stage list is filtered, and moves the flow on.
class UIDifficultyMenuItem : public UIMenuItem {
public:
    static void Describe(Fields<UIDifficultyMenuItem>& a_fields) {
        a_fields.Inherit<UIMenuItem>();
        a_fields.Method("OnClick", &UIDifficultyMenuItem::OnClick);
    }

    void Setup(int a_id) { m_id = a_id; }

    void OnClick() {
        OmbristSystem::SetSelectedDifficulty(m_id);
        ui::PlayCue("SE_ENTER");
        OmbristSystem::Instance()->AdvanceFlow();
    }
};

}  // namespace LQM::UI
