/*
 * Builds the list of layer names from the settings and turns a name into its index, or into a mask
 * with that one bit set.
 */
#include "engine/core/Layers.h"

#include <algorithm>
#include <vector>

#include "engine/core/AssetStore.h"
#include "engine/core/RunLocal.h"

namespace engine {
namespace {

struct LayerNames {
    LayerNames() {
        const DataNode* layers = Assets().Settings().Find("layers");
        if (!layers) return;
        for (const DataNode& layer : layers->AsList()) m_names.push_back(layer.AsString());
        // The list already starts with "Default", so 31 names from the settings use up the 32 bits
        // of a mask.
        if (m_names.size() > Layers::kMost) layers->Fail("expected at most 31 layers");
    }

    std::vector<std::string> m_names{"Default"};
};

}  // namespace

int Layers::Find(std::string_view a_name) {
    const auto& names = RunLocal<LayerNames>().m_names;
    const auto found = std::ranges::find(names, a_name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::string& Layers::NameOf(int a_layer) {
    return RunLocal<LayerNames>().m_names.at(a_layer);
}

LayerMask LayerMask::Named(std::string_view a_name) {
    const int layer = Layers::Find(a_name);
    // Index 3 gives 1U << 3, which is 8. Shifting by the -1 of an unknown name would be undefined.
    return {layer < 0 ? 0 : 1U << layer};
}

}  // namespace engine
