#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "runner/camera/RZT_CameraPostEffect.h"
#include "runner/hub/RZT_VelkorSystem.h"

using namespace engine;

void RegisterRunnerTypes() {
    RegisterComponents<RZT_CameraPostEffect, RZT_VelkorSystem>();
}
