#pragma once

#include <deque>

#include "engine/core/Node.h"

/// A bot's finger. It feeds a gesture to the real input path one frame at a time, so the game runs on meanwhile.
class Hand {
public:
    /// Where the node appears on the screen.
    static engine::Vec2 PointOf(const engine::Node& a_node);

    void Tap(const engine::Node& a_node);
    void Drag(const engine::Node& a_from, const engine::Node& a_to);
    /// Call before each frame. False when there was nothing left to do.
    bool Advance();

private:
    /// Where the finger is in each coming frame; it lifts after the last.
    std::deque<engine::Vec2> m_path;
    bool m_isDown = false;
};
