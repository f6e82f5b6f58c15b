/*
 * Gathers the engine's five topic registrations behind one call, without any game types.
 */
#include "app/ComponentTypes.h"

void RegisterEngineTypes() {
    RegisterEngineAnimationTypes();
    RegisterEngineAudioTypes();
    RegisterEngineGraphicsTypes();
    RegisterEnginePhysicsTypes();
    RegisterEngineWidgetsTypes();
}
