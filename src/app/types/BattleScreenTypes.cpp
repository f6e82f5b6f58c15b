/*
 * Registers the components of the battle's screens: popups, menus, gauges, character and arts
 * selection, and visual helpers. The calls are split by screen area only to keep the lists
 * readable, and RegisterAllTypes reaches them through the one function here. A new screen
 * component needs both its include and a place in one of the lists.
 */
#include "app/ComponentTypes.h"

#include "battle/hud/UIDamageNumberEffect.h"
#include "battle/hud/UILevelGauge.h"
#include "battle/hud/UILifeGauge.h"
#include "battle/hud/UIResultScore.h"
#include "battle/hud/UISpecialGauge.h"
#include "battle/menus/UICharaSelectMenu.h"
#include "battle/menus/UIDifficultyMenuItem.h"
#include "battle/menus/UIMainMenu.h"
#include "battle/menus/UIMainMenuItem.h"
#include "battle/menus/UIStageSelectItem.h"
#include "battle/menus/UIStoryMenu.h"
#include "battle/ranking/UIRankingPopup.h"
#include "battle/ranking/UIRankingRow.h"
#include "battle/select/UIArtsChangePopup.h"
#include "battle/select/UIArtsInfoWindow.h"
#include "battle/select/UIArtsSelectItem.h"
#include "battle/select/UICharaSelectArtsItem.h"
#include "battle/select/UICharaSelectButton.h"
#include "battle/select/UICharaSelectCard.h"
#include "battle/select/UICharaSelectPopup.h"
#include "battle/select/UINewArtsPopup.h"
#include "battle/ui/UIBalloon.h"
#include "battle/ui/UIButton.h"
#include "battle/ui/UILocalizeText.h"
#include "battle/ui/UIMouseCursor.h"
#include "battle/ui/UIOtherPopup.h"
#include "battle/ui/UIPausePopup.h"
#include "battle/ui/UISceneTitle.h"
#include "battle/ui/UISettingPopup.h"
#include "battle/visual/AfterImageCamera.h"
#include "battle/visual/BakeMesh.h"
#include "battle/visual/CustomImage.h"
#include "battle/visual/GradationController.h"
#include "battle/visual/HorizontalFOVFitter.h"
#include "battle/visual/HsvUI.h"
#include "battle/visual/MaterialParamHandler.h"
#include "battle/visual/TextFader.h"
#include "battle/visual/UIResolutionChanger.h"
#include "battle/visual/UIUVRectAnimation.h"

// The directive lets members of LQM::UI stand without a qualifier; it does not bring in members of
// LQM itself. RegisterComponents takes no function arguments, so ordinary lookup has to find it
// through the headers above.
void RegisterBattleScreenTypes() {
    using namespace LQM::UI;
    // UIPopup has no include under its own name: it comes in with the other headers, so dropping a
    // popup include can break this line.
    RegisterComponents<UIPopup, UIPausePopup, UISettingPopup, UIOtherPopup, UIRankingPopup, UIRankingRow>();
    RegisterComponents<UIButton, UIBalloon, UIMouseCursor, UILocalizeText, UISceneTitle>();
    RegisterComponents<UIMainMenu, UIStoryMenu, UIMainMenuItem, UIStageSelectItem, UIDifficultyMenuItem>();
    RegisterComponents<UILifeGauge, UISpecialGauge, UILevelGauge, UIDamageNumberEffect, UIResultScore>();
    // UICharaSelectMenu lives in the menus folder but is listed with the selection widgets.
    RegisterComponents<UICharaSelectMenu, UICharaSelectCard, UICharaSelectPopup, UICharaSelectButton,
                       UICharaSelectArtsItem>();
    RegisterComponents<UIArtsChangePopup, UIArtsSelectItem, UIArtsInfoWindow, UINewArtsPopup>();
    // These ten match the includes from the visual folder one for one.
    RegisterComponents<GradationController, TextFader, HsvUI, MaterialParamHandler, UIUVRectAnimation, CustomImage,
                       UIResolutionChanger, HorizontalFOVFitter, AfterImageCamera, BakeMesh>();
}
