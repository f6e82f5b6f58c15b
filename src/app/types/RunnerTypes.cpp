/*
 * Registers the runner's player, stage and system components, then passes on to the course types.
 */
#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "runner/hub/RZT_VelkorSystem.h"
#include "runner/player/RZT_PlayerChara.h"
#include "runner/scene/RZT_VelkorStage.h"
#include "runner/stage/RZT_StageStructure.h"

using namespace engine;

void RegisterRunnerTypes() {
    RegisterComponents<RZT_PlayerChara, RZT_StageStructure, RZT_VelkorStage, RZT_VelkorSystem>();
    RegisterCourseTypes();
}
