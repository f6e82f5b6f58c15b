#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Node;

/// What a player could read and tap right now, for the driver and the tests. Rectangles are screen points.
class ScreenSurvey {
public:
    struct Tappable {
        Node* m_node;
        Rect m_rect;     ///< The part that is on screen and not clipped.
        Vec2 m_point{};  ///< Where a tap reaches it: the centre, unless that is covered.
    };
    struct Text {
        Node* m_node;
        std::string m_text;
        bool m_fits;  ///< It stays inside its box.
    };

    /// Every live hit area that is not wholly covered and whose node acts on a tap (a disabled button does not),
    /// input blocks aside.
    static std::vector<Tappable> Tappables();
    /// Every label that some camera shows, and that is not empty or fully transparent.
    static std::vector<Text> Texts();
};

}  // namespace engine
