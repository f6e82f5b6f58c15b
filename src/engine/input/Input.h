#pragma once

#include <glm/vec2.hpp>
#include <string_view>

namespace engine {

/// The raw pointer and keys as they are in this frame, whatever widgets lie under them.
///
/// Positions are reference-screen pixels from the bottom left. Keys go by their lower-case names, such as "space".
///
/// The pointer and each key change once a frame at most: a release that follows its press within one frame counts in
/// the next, so that even the quickest tap is seen as down, held and up.
class Input {
public:
    static glm::vec2 PointerPosition();
    /// Went down in this frame.
    static bool IsPointerDown();
    static bool IsPointerHeld();
    /// Came up in this frame.
    static bool IsPointerUp();

    static bool IsKeyDown(std::string_view a_name);
    static bool IsKeyHeld(std::string_view a_name);
    static bool IsKeyUp(std::string_view a_name);

    // For the host and the driver.
    static void QueuePress(glm::vec2 a_position);
    static void QueueMove(glm::vec2 a_position);
    /// Releases where the last queued press or move left the pointer.
    static void QueueRelease();
    static void QueueKey(std::string_view a_name, bool a_isDown);

    /// Takes this frame's share of the queue and tells the widgets.
    static void BeginFrame();
};

}  // namespace engine
