#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"

using namespace engine;

void RegisterEngineGraphicsTypes() {
    RegisterComponents<>();
}
