/*
 * Registers the interface components shared by the games, in calls that mostly follow the folders
 * under ui/. Each header included here has its type in one of the lists, so a new control needs an
 * include and an entry. The order of the calls mirrors no dependency visible here; the grouping
 * serves the reader.
 */
#include "app/ComponentTypes.h"

#include "ui/controls/KVO_ResetScrollView.h"
#include "ui/controls/KVO_UIButton.h"
#include "ui/controls/KVO_UIControl.h"
#include "ui/controls/KVO_UIKey.h"
#include "ui/controls/KVO_UIObject.h"
#include "ui/controls/KVO_UITabControl.h"
#include "ui/controls/KVO_UIToggleActiveButton.h"
#include "ui/controls/KVO_UIToggleButton.h"
#include "ui/controls/KVO_UIToggleSwitch.h"
#include "ui/displays/KVO_AnimatedProgressBar.h"
#include "ui/displays/KVO_AnimatedSprite.h"
#include "ui/displays/KVO_UIBadge.h"
#include "ui/displays/KVO_UIFPSWindow.h"
#include "ui/displays/KVO_UIRecoveryStaminaTimeLabel.h"
#include "ui/displays/KVO_UISceneTitle.h"
#include "ui/displays/KVO_UIScore.h"
#include "ui/displays/KVO_UIScoreNum.h"
#include "ui/displays/KVO_UIText.h"
#include "ui/displays/KVO_UITimeLabel.h"
#include "ui/displays/KVO_UIUserDataLabel.h"
#include "ui/displays/KVO_UIWinStar.h"
#include "ui/missions/KVO_UIDailyMissionListItem.h"
#include "ui/missions/KVO_UIMissionProgress.h"
#include "ui/notices/KVO_UIIssue.h"
#include "ui/notices/KVO_UIMessageWindow.h"
#include "ui/notices/KVO_UIShortInfoWindow.h"
#include "ui/notices/KVO_UISimpleInfoWindow.h"
#include "ui/notices/KVO_UIStaminaWindow.h"
#include "ui/results/KVO_UIGetExpPopupWindow.h"
#include "ui/results/KVO_UINextRank.h"
#include "ui/results/KVO_UIResultPopupChocoChip.h"
#include "ui/results/KVO_UIResultPopupWindow.h"
#include "ui/shared/KVO_UICommon.h"
#include "ui/shared/KVO_UICommonFooter.h"
#include "ui/shared/KVO_UICommonManager.h"
#include "ui/shared/KVO_UIHeader.h"
#include "ui/shared/KVO_UISpawnObject.h"
#include "ui/talk/GOZ_UIMessageWindow.h"
#include "ui/talk/KVO_UIBalloon.h"
#include "ui/windows/InputBlock.h"
#include "ui/windows/KVO_UICharaChangePopup.h"
#include "ui/windows/KVO_UIComboBoxWindow.h"
#include "ui/windows/KVO_UICommonAgreePopupWindow.h"
#include "ui/windows/KVO_UICommonGameMenuPopupWindow.h"
#include "ui/windows/KVO_UICommonPopupWindow.h"
#include "ui/windows/KVO_UICommonRankChangePopupWindow.h"
#include "ui/windows/KVO_UICommonRulePopupWindow.h"
#include "ui/windows/KVO_UIOtherPopupWindow.h"
#include "ui/windows/KVO_UIStageSelectWindow.h"
#include "ui/windows/KVO_UIWindow.h"

// No namespace directive stands in this function, so both RegisterComponents and the types have to
// be visible at global scope through the headers above.
void RegisterUiTypes() {
    // The controls folder: nine includes and nine types.
    RegisterComponents<KVO_ResetScrollView, KVO_UIButton, KVO_UIControl, KVO_UIKey, KVO_UIObject, KVO_UITabControl,
                       KVO_UIToggleActiveButton, KVO_UIToggleButton, KVO_UIToggleSwitch>();
    // The windows folder, except for KVO_UICharaChangePopup, which is in the last call.
    RegisterComponents<InputBlock, KVO_UIComboBoxWindow, KVO_UICommonAgreePopupWindow, KVO_UICommonGameMenuPopupWindow,
                       KVO_UICommonPopupWindow, KVO_UICommonRankChangePopupWindow, KVO_UICommonRulePopupWindow,
                       KVO_UIOtherPopupWindow, KVO_UIStageSelectWindow, KVO_UIWindow>();
    // The displays folder, twelve types. KVO_UISceneTitle is a separate type from the UISceneTitle
    // that RegisterBattleScreenTypes lists.
    RegisterComponents<KVO_AnimatedProgressBar, KVO_AnimatedSprite, KVO_UIBadge, KVO_UIFPSWindow,
                       KVO_UIRecoveryStaminaTimeLabel, KVO_UISceneTitle, KVO_UIScore, KVO_UIScoreNum, KVO_UIText,
                       KVO_UITimeLabel, KVO_UIUserDataLabel, KVO_UIWinStar>();
    // The notices folder. KVO_UIMessageWindow is a different type from GOZ_UIMessageWindow, which
    // comes from the talk folder and is listed in the next call, so the prefix matters.
    RegisterComponents<KVO_UIIssue, KVO_UIMessageWindow, KVO_UIShortInfoWindow, KVO_UISimpleInfoWindow,
                       KVO_UIStaminaWindow>();
    RegisterComponents<GOZ_UIMessageWindow, KVO_UIBalloon>();
    RegisterComponents<KVO_UICommon, KVO_UICommonFooter, KVO_UICommonManager, KVO_UIHeader, KVO_UISpawnObject>();
    // This call mixes folders: the character change popup from windows, both types from missions
    // and the four from results.
    RegisterComponents<KVO_UICharaChangePopup, KVO_UIDailyMissionListItem, KVO_UIMissionProgress,
                       KVO_UIResultPopupWindow, KVO_UIResultPopupChocoChip, KVO_UIGetExpPopupWindow, KVO_UINextRank>();
}
