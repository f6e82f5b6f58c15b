// What the scene data gives the battle system, and what it may call.
#include "battle/effects/CameraPostEffect.h"
#include "battle/effects/CameraRadialBlur.h"
#include "battle/effects/LQM_RainController.h"
#include "battle/effects/LQM_Shaker.h"
#include "battle/hud/UILifeGauge.h"
#include "battle/hud/UISpecialGauge.h"
#include "battle/menus/UICharaSelectMenu.h"
#include "battle/menus/UIMainMenu.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/tables/BallGameRows.h"
#include "battle/tables/HQV_List_JitsuParam.h"
#include "battle/tables/HQV_List_LevelParam.h"
#include "battle/tables/LMQ_List_BattleEventParam.h"
#include "battle/tables/LMQ_List_CharaParam.h"
#include "battle/tables/LMQ_List_MainMenuParam.h"
#include "battle/tables/LMQ_List_ScenarioParam.h"
#include "battle/tables/LMQ_List_StageParam.h"
#include "battle/visual/HsvUI.h"
#include "battle/waves/HQV_EnemyManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/BlurEffect.h"
#include "engine/graphics/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"

namespace LQM {

using Self = OmbristSystem;

// Binds string names to the members that scene data fills in and to the methods it may call. The
// system's Describe registers the core references itself, then passes the same field list to four
// helpers for screens, staging, tables and buttons. The nested types describe themselves in the
// same way. Entries marked Required are those the data has to supply, while several of the others
// are tested for null where they are used.
void OmbristSystem::CharaSpawnTargetParamNode::Describe(Fields<CharaSpawnTargetParamNode>& a_fields) {
    a_fields.Add("m_startPosition", &CharaSpawnTargetParamNode::m_startPosition);
    a_fields.Add("m_homePosition", &CharaSpawnTargetParamNode::m_homePosition);
    a_fields.Add("m_escapePosition", &CharaSpawnTargetParamNode::m_escapePosition);
}

void OmbristSystem::CharaSpawnTargetParam::Describe(Fields<CharaSpawnTargetParam>& a_fields) {
    // A spawn target without its node list is not accepted, whereas the positions in a single node
    // are not marked as required.
    a_fields.Add("m_nodes", &CharaSpawnTargetParam::m_nodes).Required();
}

void OmbristSystem::CharaSpawnPlayersParam::Describe(Fields<CharaSpawnPlayersParam>& a_fields) {
    a_fields.Add("m_players", &CharaSpawnPlayersParam::m_players).Required();
}

void OmbristSystem::Weather::Describe(Fields<Weather>& a_fields) {
    a_fields.Add("m_defaultColor", &Weather::m_defaultColor);
    // Not required, because SetWeather and UpdateSpecialBack both cope with a weather that has no
    // cloud image.
    a_fields.Add("m_cloudImage", &Weather::m_cloudImage);
}

// The strings are the keys that the data uses. A member can be renamed freely as long as its
// string stays the same, but changing a string breaks the link to existing data.
void OmbristSystem::Describe(Fields<OmbristSystem>& a_fields) {
    a_fields.Add("m_gameStateData", &Self::m_gameStateData).Required();
    a_fields.Add("m_timeManager", &Self::m_timeManager).Required();
    a_fields.Add("m_enemyManager", &Self::m_enemyManager).Required();
    // This entry holds a name instead of a reference, and Names records that the name refers to a
    // template.
    a_fields.Add("m_charaPrefabName", &Self::m_charaPrefabName).Names("template");
    a_fields.Add("m_ballPrefab", &Self::m_ballPrefab);
    a_fields.Add("m_charaSpawnTargetParam", &Self::m_charaSpawnTargetParam).Required();
    a_fields.Add("m_ballSpawnTarget", &Self::m_ballSpawnTarget);
    a_fields.Add("m_leftTargetTransform", &Self::m_leftTargetTransform);
    a_fields.Add("m_centerTransform", &Self::m_centerTransform);
    a_fields.Add("m_rightTargetTransform", &Self::m_rightTargetTransform);
    a_fields.Add("m_specialAttackActivate", &Self::m_specialAttackActivate);
    a_fields.Add("m_specialAttackDeactivate", &Self::m_specialAttackDeactivate);
    a_fields.Add("m_gameModeActivateObjects", &Self::m_gameModeActivateObjects);
    // All four helpers write into the same list, so a key must be unique across them and not just
    // within one.
    DescribeScreens(a_fields);
    DescribeStagecraft(a_fields);
    DescribeTables(a_fields);
    DescribeButtons(a_fields);
}

void OmbristSystem::DescribeScreens(Fields<OmbristSystem>& a_fields) {
    a_fields.Add("m_uiAnimator", &Self::m_uiAnimator).Required();
    // The running score that AddScore rewrites on every change. The result labels below are
    // optional, and ShowNumber skips one that is null.
    a_fields.Add("m_scoreText", &Self::m_scoreText).Required();
    a_fields.Add("m_resultScoreText", &Self::m_resultScoreText);
    a_fields.Add("m_resultHiScoreText", &Self::m_resultHiScoreText);
    a_fields.Add("m_resultMissCountText", &Self::m_resultMissCountText);
    a_fields.Add("m_resultHiMissRecordText", &Self::m_resultHiMissRecordText);
    a_fields.Add("m_subtitleText", &Self::m_subtitleText);
    // Optional: RecordStageWin checks it before showing or hiding the button.
    a_fields.Add("m_nextStoryButton", &Self::m_nextStoryButton);
    a_fields.Add("m_specialGauge", &Self::m_specialGauge);
    a_fields.Add("m_lifeGauge1P", &Self::m_lifeGauge1P).Required();
    a_fields.Add("m_lifeGauge2P", &Self::m_lifeGauge2P);
    a_fields.Add("m_charaSelect", &Self::m_charaSelect);
    a_fields.Add("m_uiMainMenu", &Self::m_uiMainMenu).Required();
    a_fields.Add("m_uiFadeImage", &Self::m_uiFadeImage);

    // Carries the "BackLog" flag that the two back log buttons set and clear.
    a_fields.Add("m_systemAnimator", &Self::m_systemAnimator).Required();
    // The parent under which MakeBalloonPool creates every balloon. SendBalloonText orders
    // balloons among this node's children, so anything else placed under it takes part in that
    // order.
    a_fields.Add("m_serifCanvasContent", &Self::m_serifCanvasContent).Required();
    a_fields.Add("m_balloonLeftPrefab", &Self::m_balloonLeftPrefab).Required();
    a_fields.Add("m_balloonRightPrefab", &Self::m_balloonRightPrefab).Required();
    a_fields.Add("m_balloonRectTransform", &Self::m_balloonRectTransform).Required();
    // Its y is the height to which OnButtonDisableBackLog returns the balloon content, which
    // undoes any scrolling done in the log.
    a_fields.Add("m_defaultBalloonContentSizeDelta", &Self::m_defaultBalloonContentSizeDelta);

    a_fields.Add("m_hardDropButton", &Self::m_hardDropButton).Required();
    a_fields.Add("m_hardDropImage", &Self::m_hardDropImage).Required();
    a_fields.Add("m_hardDropNormalIcon", &Self::m_hardDropNormalIcon);
    a_fields.Add("m_hardDropStopIcon", &Self::m_hardDropStopIcon);
    a_fields.Add("m_hardDropTimeScale", &Self::m_hardDropTimeScale);
    a_fields.Add("m_screenNoiseAnimator", &Self::m_screenNoiseAnimator).Required();
    a_fields.Add("m_hardDropEnableObject", &Self::m_hardDropEnableObject);

    a_fields.Add("m_uiStageSelectNodePrefab", &Self::m_uiStageSelectNodePrefab);
    a_fields.Add("m_uiStageSelectGrid", &Self::m_uiStageSelectGrid);
    a_fields.Add("m_uiStageSelectTitleText", &Self::m_uiStageSelectTitleText);
    a_fields.Add("m_uiStageSelectScrollRect", &Self::m_uiStageSelectScrollRect);
}

void OmbristSystem::DescribeStagecraft(Fields<OmbristSystem>& a_fields) {
    // SetWeather and SetDisplayWeatherBack use this without a null check, so it has to be
    // supplied. Its node is also the one that is scaled to hide the weather.
    a_fields.Add("m_weatherAnimator", &Self::m_weatherAnimator).Required();
    // The order matters: SetWeather uses one number both as an index into this list and as the
    // weather type. Inserting an entry in the middle would give every later weather the wrong
    // colours and clouds.
    a_fields.Add("m_weatherBackList", &Self::m_weatherBackList).Required();
    a_fields.Add("m_uiSpecialBack", &Self::m_uiSpecialBack).Required();
    // While a zone or a special is active, this colour replaces both the weather's default colour
    // on the background and white on the clouds.
    a_fields.Add("m_uiSpecialBackColor", &Self::m_uiSpecialBackColor);
    // A rate per second, multiplied by the frame time. A value of 2 with a frame of 0.05 seconds
    // closes 10% of the remaining colour gap in that frame.
    a_fields.Add("m_uiSpecialBackChangeSpeed", &Self::m_uiSpecialBackChangeSpeed);
    a_fields.Add("m_specialBackHsvUI", &Self::m_specialBackHsvUI);
    // Used as soon as the weather becomes Rain, to receive the rain sound and the strength and
    // angle values.
    a_fields.Add("m_rainCtrl", &Self::m_rainCtrl).Required();
    a_fields.Add("m_blur", &Self::m_blur);
    a_fields.Add("m_cameraRadialBlur", &Self::m_cameraRadialBlur);
    // This filter and the one below are faded to 1 or 0 without a null check, hence both are
    // required.
    a_fields.Add("m_sepiaEffect", &Self::m_sepiaEffect).Required();
    a_fields.Add("m_monoEffect", &Self::m_monoEffect).Required();
    a_fields.Add("m_shaker", &Self::m_shaker).Required();
}

// Every table is required, whichever game mode is played. Having the tables does not mean that a
// row is selected: StageParam() and MainMenuParam() can still give null, and their callers in the
// endings code test for it.
void OmbristSystem::DescribeTables(Fields<OmbristSystem>& a_fields) {
    a_fields.Add("m_charaData", &Self::m_charaData).Required();
    a_fields.Add("m_stageData", &Self::m_stageData).Required();
    a_fields.Add("m_scenarioData", &Self::m_scenarioData).Required();
    a_fields.Add("m_mainMenuData", &Self::m_mainMenuData).Required();
    a_fields.Add("m_artsData", &Self::m_artsData).Required();
    a_fields.Add("m_specialData", &Self::m_specialData).Required();
    a_fields.Add("m_battleEventData", &Self::m_battleEventData).Required();
    a_fields.Add("m_pitchingData", &Self::m_pitchingData).Required();
    a_fields.Add("m_powerChargeData", &Self::m_powerChargeData).Required();
    a_fields.Add("m_skillData", &Self::m_skillData).Required();
    a_fields.Add("m_aiChargeMovingData", &Self::m_aiChargeMovingData).Required();
    a_fields.Add("m_justActionData", &Self::m_justActionData).Required();
    a_fields.Add("m_zoneData", &Self::m_zoneData).Required();
    a_fields.Add("m_jitsuData", &Self::m_jitsuData).Required();
    a_fields.Add("m_levelData", &Self::m_levelData).Required();
}

// These methods can be called by name from the data, so a search of the C++ code alone does not
// show whether one is in use. Check the data before removing a method or changing its parameters.
void OmbristSystem::DescribeButtons(Fields<OmbristSystem>& a_fields) {
    a_fields.Method("OnButtonMainMenu", &Self::OnButtonMainMenu);
    a_fields.Method("SetMainMenuId", &Self::SetMainMenuId);
    a_fields.Method("OnButtonNext", &Self::OnButtonNext);
    a_fields.Method("OnButtonBack", &Self::OnButtonBack);
    a_fields.Method("OnButtonNextStage", &Self::OnButtonNextStage);
    a_fields.Method("OnButtonStartStage", &Self::OnButtonStartStage);
    a_fields.Method("OnButtonPause", &Self::OnButtonPause);
    a_fields.Method("OnOpenSettingPopup", &Self::OnOpenSettingPopup);
    a_fields.Method("OnOpenOtherPopup", &Self::OnOpenOtherPopup);
    a_fields.Method("OnClickDisplay", &Self::OnClickDisplay);
    a_fields.Method("LateUpdateClickDisplay", &Self::LateUpdateClickDisplay);
    a_fields.Method("InitStageSelectScrollViewPosition", &Self::InitStageSelectScrollViewPosition);
    a_fields.Method("OnHardDropButton", &Self::OnHardDropButton);
    // Works as a pair with the entry below. Closing does more than clear the flag: it also resets
    // the content's height and tells the pause popup that the log was cancelled.
    a_fields.Method("OnButtonEnableBackLog", &Self::OnButtonEnableBackLog);
    a_fields.Method("OnButtonDisableBackLog", &Self::OnButtonDisableBackLog);
    // A plain method that starts the coroutine CoResultPopup, so the caller does not wait for the
    // result.
    a_fields.Method("OnResultPopup", &Self::OnResultPopup);
    a_fields.Method("OnButtonContinue", &Self::OnButtonContinue);
    a_fields.Method("OnButtonGameEnd", &Self::OnButtonGameEnd);
    // Registered as a coroutine that takes the name of the next state. If that state is refused,
    // the battle has already been cleared and only input is restored.
    a_fields.Method("CoEndGame", &Self::CoEndGame);
    // The one entry whose key differs from the method's name. The data has to say
    // SetEnableSpecialAttackObjects, while the code calls SwitchSpecialAttackObjects.
    a_fields.Method("SetEnableSpecialAttackObjects", &Self::SwitchSpecialAttackObjects);
}

}  // namespace LQM
