/*
 * Registers the battle's scene, systems and managers. The types are spread over HQV, LQM and the
 * global namespace, so each carries its own qualifier instead of relying on a directive.
 */
#include "app/ComponentTypes.h"

#include "battle/scene/Ombrist.h"
#include "battle/scene/OmbristSystem_AnimEvent.h"
#include "battle/scene/SorunaScene.h"
#include "battle/system/LQM_TimeManager.h"
#include "battle/system/OmbristSystem.h"
#include "battle/system/Pauser.h"
#include "battle/waves/HQV_EnemyManager.h"

void RegisterBattleTypes() {
    RegisterComponents<HQV::SorunaScene, HQV_EnemyManager, LQM::LQM_TimeManager, LQM::Ombrist, LQM::OmbristSystem,
                       LQM::Pauser, OmbristSystem_AnimEvent>();
}
