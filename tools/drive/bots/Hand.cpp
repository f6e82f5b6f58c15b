/*
 * Turns a tap or a drag into a queue of screen points, fixed when the gesture is asked for, and
 * Advance spends one a frame as a press or a move, then lifts.
 */
#include "drive/bots/Hand.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"

using namespace engine;

Vec2 Hand::PointOf(const Node& a_node) {
    return Camera::For(a_node)->WorldToScreen(a_node.WorldPosition());
}

void Hand::Tap(const Node& a_node) {
    m_path = {PointOf(a_node)};
}

void Hand::Drag(const Node& a_from, const Node& a_to) {
    constexpr int kFrames = 12;
    m_path.clear();
    // Thirteen points, from 0/12 to 12/12, so both ends are touched exactly: one press, twelve
    // moves, and the release in the fourteenth frame.
    for (int frame = 0; frame <= kFrames; ++frame) {
        m_path.push_back(Lerp(PointOf(a_from), PointOf(a_to), static_cast<float>(frame) / kFrames));
    }
}

bool Hand::Advance() {
    if (m_path.empty()) {
        if (m_isDown) Input::QueueRelease();
        return std::exchange(m_isDown, false);
    }
    if (std::exchange(m_isDown, true)) {
        Input::QueueMove(m_path.front());
    } else {
        Input::QueuePress(m_path.front());
    }
    m_path.pop_front();
    return true;
}
