#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// The named layers that nodes lie on, listed under `layers` in `assets/settings.yaml`. Layer 0 is "Default".
class Layers {
public:
    static constexpr int kMost = 32;

    /// -1 when no layer has the name.
    static int Find(std::string_view a_name);
    static const std::string& NameOf(int a_layer);
};

/// A set of layers. In data: a layer's name, a list of names, or `all`.
struct LayerMask {
    std::uint32_t m_bits = 0;

    static constexpr LayerMask All() { return {~0U}; }
    /// Empty when no layer has the name.
    static LayerMask Named(std::string_view a_name);
    bool Contains(int a_layer) const { return (m_bits >> a_layer & 1U) != 0; }
    LayerMask operator|(LayerMask a_other) const { return {m_bits | a_other.m_bits}; }
};

}  // namespace engine
