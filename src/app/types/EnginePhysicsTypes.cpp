/*
 * Registers the engine's bodies and colliders in 2D and 3D, and the collider for tile maps.
 */
#include "app/ComponentTypes.h"

#include "engine/core/Fields.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/Body3D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collider3D.h"
#include "engine/physics/TileMapCollider.h"

using namespace engine;

void RegisterEnginePhysicsTypes() {
    RegisterComponents<Body2D, Body3D, Collider2D, Collider3D, TileMapCollider>();
}
