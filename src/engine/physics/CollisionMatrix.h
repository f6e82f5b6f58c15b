#pragma once

#include <array>

#include "engine/core/Layers.h"

namespace engine {

class DataNode;

/// Which layers meet, in 2D and 3D alike. It is read from `collisions` in `assets/settings.yaml`, where a layer can be
/// limited to the ones it lists. Two layers meet unless the list of either leaves the other out.
class CollisionMatrix {
public:
    /// Throws a DataError on a name that is not a layer's.
    explicit CollisionMatrix(const DataNode& a_settings);

    LayerMask PartnersOf(int a_layer) const { return m_partners[a_layer]; }
    bool CanMeet(int a_first, int a_second) const {
        return m_partners[a_first].Contains(a_second) && m_partners[a_second].Contains(a_first);
    }

private:
    std::array<LayerMask, Layers::kMost> m_partners;
};

}  // namespace engine
