#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "meta/home/KVO_Home.h"
#include "meta/stageselect/KVO_UIStageSelectWindow.h"

using namespace engine;

void RegisterMetaTypes() {
    RegisterComponents<KVO_Home, KVO_UIStageSelectWindow>();
}
