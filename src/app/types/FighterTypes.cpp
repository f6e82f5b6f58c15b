/*
 * Registers the components of a fight itself: the fighters, the ball, their controllers, hits,
 * items and effects. Screens and systems of the battle have their own functions.
 */
#include "app/ComponentTypes.h"
#include "battle/ball/BallMain.h"
#include "battle/character/Chara.h"
#include "battle/character/KVO_SwingBone2D.h"
#include "battle/character/LQM_CharaAnimationEvent.h"
#include "battle/controllers/AIEnemyController.h"
#include "battle/controllers/PlayerController.h"
#include "battle/effects/CameraPostEffect.h"
#include "battle/effects/CameraRadialBlur.h"
#include "battle/effects/LQM_EffectHandler.h"
#include "battle/effects/LQM_FeelEffect.h"
#include "battle/effects/LQM_MaskColorHandler.h"
#include "battle/effects/LQM_RainController.h"
#include "battle/effects/LQM_Shaker.h"
#include "battle/hits/AttackRecieve.h"
#include "battle/objects/HQV_Item.h"
#include "battle/objects/LQM_ShadowCircle.h"

// The directive covers the short names in both calls: Shadow and Controller resolve as namespaces
// inside LQM.
void RegisterFighterTypes() {
    using namespace LQM;
    // BallBase is registered beside BallMain. It and LQM_DamageCollider have no includes under
    // their own names and come in with the other headers.
    RegisterComponents<LQM::Object::Character::Chara, LQM::Object::BallBase, LQM::Object::BallMain,
                       LQM::Object::HQV_Item, Shadow::LQM_ShadowCircle, KVO_SwingBone2D, LQM_CharaAnimationEvent,
                       AttackRecieve, LQM_DamageCollider, Controller::PlayerController,
                       Controller::AIEnemyController>();
    RegisterComponents<CameraPostEffect, CameraRadialBlur, LQM_EffectHandler, LQM_FeelEffect, LQM_MaskColorHandler,
                       LQM_RainController, LQM_Shaker>();
}
