#pragma once

#include "engine/physics/Collider2D.h"

namespace engine {

/// Collides as the solid tiles of the TileMap on its node, and follows their removal. The map must not be turned or
/// mirrored.
class TileMapCollider : public Collider2D {
public:
    static void Describe(Fields<TileMapCollider>& a_fields);

protected:
    void OnCheck() override;
};

}  // namespace engine
