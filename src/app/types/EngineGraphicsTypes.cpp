/*
 * Registers the engine's graphics components, from sprites, bones and cameras to particles and
 * screen effects. The list follows the includes in alphabetical order, one type for each graphics
 * header, so the two can be compared at a glance.
 */
#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "engine/graphics/BezierPath.h"
#include "engine/graphics/BlurEffect.h"
#include "engine/graphics/Bone.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/ParticleEmitter.h"
#include "engine/graphics/ShaderEffect.h"
#include "engine/graphics/SkinnedSprite.h"
#include "engine/graphics/SortGroup.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TileMap.h"

using namespace engine;

void RegisterEngineGraphicsTypes() {
    RegisterComponents<BezierPath, BlurEffect, Bone, Camera, Material, ParticleEmitter, ShaderEffect, SkinnedSprite,
                       SortGroup, Sprite, TileMap>();
}
