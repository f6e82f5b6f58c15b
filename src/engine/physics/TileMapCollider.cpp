/*
 * Lists friction and bounce besides the inherited fields, and rejects a node that has no TileMap
 * to take the tiles from.
 */
#include "engine/physics/TileMapCollider.h"

#include "engine/core/Node.h"
#include "engine/graphics/TileMap.h"

namespace engine {

void TileMapCollider::Describe(Fields<TileMapCollider>& a_fields) {
    a_fields.Inherit<Collider>();
    a_fields.Add("friction", &TileMapCollider::m_friction);
    a_fields.Add("bounce", &TileMapCollider::m_bounce);
}

void TileMapCollider::OnCheck() {
    if (!GetNode()->Get<TileMap>()) throw DataError(Origin(), "expected a TileMap on the same node");
}

}  // namespace engine
