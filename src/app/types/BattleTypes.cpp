#include "app/ComponentTypes.h"

#include "battle/effects/CameraPostEffect.h"
#include "battle/ui/UIMouseCursor.h"
#include "battle/ui/UIOtherPopup.h"
#include "battle/ui/UIPausePopup.h"
#include "battle/ui/UIPopup.h"
#include "battle/ui/UISceneTitle.h"
#include "battle/ui/UISettingPopup.h"
#include "engine/core/Fields.h"

using namespace engine;

void RegisterBattleTypes() {
    RegisterComponents<LQM::CameraPostEffect, LQM::UI::UIMouseCursor, LQM::UI::UIOtherPopup, LQM::UI::UISettingPopup,
                       UIPausePopup, UIPopup, UISceneTitle>();
}
