/*
 * Builds the table of partner layers: each layer starts out meeting all, and an entry under
 * collisions replaces the mask of its layer.
 */
#include "engine/physics/CollisionMatrix.h"

#include "engine/core/Codec.h"

namespace engine {

CollisionMatrix::CollisionMatrix(const DataNode& a_settings) {
    m_partners.fill(LayerMask::All());
    const DataNode* collisions = a_settings.Find("collisions");
    if (!collisions) return;
    for (const DataNode& entry : collisions->AsMap()) {
        const int layer = Layers::Find(entry.Key());
        // Fail throws, which keeps a negative layer from being used as an index below.
        if (layer < 0) entry.Fail("there is no layer '" + entry.Key() + "'");
        m_partners[layer] = ReadAs<LayerMask>(entry);
    }
}

}  // namespace engine
