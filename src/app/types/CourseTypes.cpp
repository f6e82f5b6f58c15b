/*
 * Registers what a runner course is made of: objects, balls, weather, cameras and the display over
 * the play. Each call covers one folder under runner/, and the types in it match that folder's
 * includes one for one, which makes a forgotten entry easy to spot. RegisterRunnerTypes calls this
 * function, so RegisterAllTypes does not list it separately.
 */
#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "runner/balls/RZT_Attack.h"
#include "runner/balls/RZT_AttackTrigger.h"
#include "runner/balls/RZT_Projectile.h"
#include "runner/balls/RZT_Reflect.h"
#include "runner/camera/RZT_Camera.h"
#include "runner/camera/RZT_CameraBlur.h"
#include "runner/camera/RZT_CameraPostEffect.h"
#include "runner/camera/RZT_CameraRadialBlur.h"
#include "runner/camera/RZT_Flash.h"
#include "runner/camera/RZT_Shaker.h"
#include "runner/camera/RZT_TargetCamera.h"
#include "runner/camera/RZT_UIAnchorSystemCamera.h"
#include "runner/hud/RZT_UICharaChangeIcon.h"
#include "runner/hud/RZT_UIMessageEvent.h"
#include "runner/hud/RZT_UIMessageTimer.h"
#include "runner/hud/RZT_UIRainbowStar.h"
#include "runner/hud/RZT_UIScore.h"
#include "runner/hud/RZT_UIStageTitle.h"
#include "runner/hud/RZT_UITimeCount.h"
#include "runner/hud/RZT_UIValidTime.h"
#include "runner/hud/RZT_UI_GoalMap.h"
#include "runner/hud/RZT_UI_Life.h"
#include "runner/hud/RZT_UI_StarCount.h"
#include "runner/hud/RunTallySlot.h"
#include "runner/objects/RZT_AnimationEvent.h"
#include "runner/objects/RZT_Balloon.h"
#include "runner/objects/RZT_Bumper.h"
#include "runner/objects/RZT_Environment.h"
#include "runner/objects/RZT_EventBoxCollider.h"
#include "runner/objects/RZT_GroundAttribute.h"
#include "runner/objects/RZT_InitTweener.h"
#include "runner/objects/RZT_Item.h"
#include "runner/objects/RZT_ItemStar.h"
#include "runner/objects/RZT_JumpBoard.h"
#include "runner/objects/RZT_JumpBoardCollider.h"
#include "runner/objects/RZT_ObjectActiver.h"
#include "runner/objects/RZT_RainbowArch.h"
#include "runner/objects/RZT_RainbowArchParts.h"
#include "runner/objects/RZT_UpperDowner.h"
#include "runner/objects/RZT_Wing.h"
#include "runner/objects/RZT_WingSpawner.h"
#include "runner/weather/RZT_Back.h"
#include "runner/weather/RZT_Nature.h"
#include "runner/weather/RZT_Rain.h"
#include "runner/weather/RZT_Thunder.h"
#include "runner/weather/RZT_Tornaid.h"
#include "runner/weather/SceneryBand.h"

using namespace engine;

void RegisterCourseTypes() {
    // The objects folder: seventeen includes above and seventeen types here. RZT_Item and
    // RZT_ItemStar are listed separately, as are the jump board and its collider, because each is
    // a component type of its own.
    RegisterComponents<RZT_AnimationEvent, RZT_Balloon, RZT_Bumper, RZT_Environment, RZT_EventBoxCollider,
                       RZT_GroundAttribute, RZT_InitTweener, RZT_Item, RZT_ItemStar, RZT_JumpBoard,
                       RZT_JumpBoardCollider, RZT_ObjectActiver, RZT_RainbowArch, RZT_RainbowArchParts, RZT_UpperDowner,
                       RZT_Wing, RZT_WingSpawner>();
    // The balls folder, with the attack and its trigger as two types.
    RegisterComponents<RZT_Attack, RZT_AttackTrigger, RZT_Projectile, RZT_Reflect>();
    // SceneryBand is the one type here without the prefix, but it belongs to the weather folder
    // like the rest.
    RegisterComponents<RZT_Back, RZT_Nature, RZT_Rain, RZT_Thunder, RZT_Tornaid, SceneryBand>();
    // RZT_CameraPostEffect, RZT_CameraRadialBlur and RZT_Shaker are separate types from the
    // battle's CameraPostEffect, CameraRadialBlur and LQM_Shaker, which RegisterFighterTypes
    // lists.
    RegisterComponents<RZT_Camera, RZT_CameraBlur, RZT_CameraPostEffect, RZT_CameraRadialBlur, RZT_Flash, RZT_Shaker,
                       RZT_TargetCamera, RZT_UIAnchorSystemCamera>();
    // The hud folder mixes the prefixes RZT_UI and RZT_UI_, so search for both before adding a
    // type.
    RegisterComponents<RZT_UICharaChangeIcon, RZT_UIMessageEvent, RZT_UIMessageTimer, RZT_UIRainbowStar, RZT_UIScore,
                       RZT_UIStageTitle, RZT_UITimeCount, RZT_UIValidTime, RZT_UI_GoalMap, RZT_UI_Life,
                       RZT_UI_StarCount, RunTallySlot>();
}
