/*
 * Registers the engine's animation components, one for each animation header included here;
 * RegisterEngineTypes calls it.
 */
#include "app/ComponentTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/FrameAnimation.h"
#include "engine/animation/Tween.h"
#include "engine/core/Fields.h"

using namespace engine;

void RegisterEngineAnimationTypes() {
    RegisterComponents<Animator, ClipPlayer, FrameAnimation, Tween>();
}
