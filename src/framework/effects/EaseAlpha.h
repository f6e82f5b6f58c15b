#pragma once

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Node.h"

/// Moves a node's alpha one frame towards the target, at a speed per scaled second. True once it is there.
inline bool EaseAlpha(engine::Node& a_node, float a_target, float a_speed) {
    const float step = a_speed * engine::Clock::Delta();
    a_node.SetAlpha(std::clamp(a_target, a_node.Alpha() - step, a_node.Alpha() + step));
    return a_node.Alpha() == a_target;
}
