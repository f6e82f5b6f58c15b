#pragma once

#include <string_view>

#include "engine/core/Layers.h"
#include "engine/core/Node.h"

/// The layers that the battle's rules know by name.
namespace LQM::BattleLayers {

inline constexpr std::string_view kGround = "Ground";
inline constexpr std::string_view kEnemy = "Enemy";
inline constexpr std::string_view kDead = "Dead";
/// Behind a court: the ball goes no further.
inline constexpr std::string_view kBack = "Back";

inline bool IsOn(const engine::Node* a_node, std::string_view a_layer) {
    return a_node->Layer() == engine::Layers::Find(a_layer);
}

}  // namespace LQM::BattleLayers
