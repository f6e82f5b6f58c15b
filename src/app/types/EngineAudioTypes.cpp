/*
 * Registers Voice, the engine's audio component, for RegisterEngineTypes.
 */
#include "app/ComponentTypes.h"

#include "engine/audio/Voice.h"
#include "engine/core/Fields.h"

using namespace engine;

void RegisterEngineAudioTypes() {
    RegisterComponents<Voice>();
}
