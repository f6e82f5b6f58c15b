/*
 * Turns pointer and key events, queued at any moment, into a state that stays the same for a whole
 * frame. The Queue methods only add to one shared InputState. BeginFrame then plays at most one
 * press or release of the pointer and one change of each key, and lets PointerRouter act on the
 * result. The queries read what BeginFrame left.
 */
#include "engine/input/Input.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/RunLocal.h"
#include "engine/input/PointerRouter.h"

namespace engine {
namespace {

struct Switch {
    bool IsDown() const { return m_isHeld && !m_wasHeld; }
    bool IsUp() const { return !m_isHeld && m_wasHeld; }

    bool m_isHeld = false;
    bool m_wasHeld = false;
};

struct PointerSample {
    glm::vec2 m_position{0};
    bool m_isHeld = false;
};

struct Key {
    Switch m_state;
    // The state the key reaches once its queued changes are played. New events are compared with
    // this, not with the current frame.
    bool m_isHeldAfterQueue = false;
    // A count is enough, because queued changes alternate between down and up.
    int m_queuedChanges = 0;
};

struct InputState {
    void QueuePointer(PointerSample a_sample) {
        m_newest = a_sample;
        m_queue.push_back(a_sample);
    }

    // Plays samples up to and including the first that changes the held flag. With the pointer up,
    // a queue of move, press, move, release gives the press in this frame, and the second move
    // with the release in the next.
    void AdvancePointer() {
        m_pointer.m_wasHeld = m_pointer.m_isHeld;
        auto next = m_queue.begin();
        for (; next != m_queue.end() && m_pointer.m_isHeld == m_pointer.m_wasHeld; ++next) {
            m_position = next->m_position;
            m_pointer.m_isHeld = next->m_isHeld;
        }
        m_queue.erase(m_queue.begin(), next);
    }

    void AdvanceKeys() {
        for (auto& [name, key] : m_keys) {
            // Comes before the early continue, or a key with no further changes would read as down
            // or up in every later frame.
            key.m_state.m_wasHeld = key.m_state.m_isHeld;
            if (key.m_queuedChanges == 0) continue;
            key.m_state.m_isHeld = !key.m_state.m_isHeld;
            --key.m_queuedChanges;
        }
    }

    // A name that was never queued reads as a key at rest, and asking does not add it to the map.
    Switch KeyState(std::string_view a_name) const {
        const auto found = m_keys.find(a_name);
        return found == m_keys.end() ? Switch{} : found->second.m_state;
    }

    std::vector<PointerSample> m_queue;
    // Outlives the queue, so that a move or release can build on it after the samples were played.
    PointerSample m_newest;
    glm::vec2 m_position{0};
    Switch m_pointer;
    std::map<std::string, Key, std::less<>> m_keys;
};

InputState& State() {
    return RunLocal<InputState>();
}

}  // namespace

glm::vec2 Input::PointerPosition() {
    return State().m_position;
}

bool Input::IsPointerDown() {
    return State().m_pointer.IsDown();
}

bool Input::IsPointerHeld() {
    return State().m_pointer.m_isHeld;
}

bool Input::IsPointerUp() {
    return State().m_pointer.IsUp();
}

bool Input::IsKeyDown(std::string_view a_name) {
    return State().KeyState(a_name).IsDown();
}

bool Input::IsKeyHeld(std::string_view a_name) {
    return State().KeyState(a_name).m_isHeld;
}

bool Input::IsKeyUp(std::string_view a_name) {
    return State().KeyState(a_name).IsUp();
}

void Input::QueuePress(glm::vec2 a_position) {
    State().QueuePointer({a_position, true});
}

void Input::QueueMove(glm::vec2 a_position) {
    // The held flag comes from the newest sample: a move queued right after a press is held,
    // though no frame has played the press yet.
    State().QueuePointer({a_position, State().m_newest.m_isHeld});
}

void Input::QueueRelease() {
    State().QueuePointer({State().m_newest.m_position, false});
}

void Input::QueueKey(std::string_view a_name, bool a_isDown) {
    Key& key = State().m_keys[std::string(a_name)];
    // Repeats are dropped: down, down, up queues two changes, which take two frames.
    if (key.m_isHeldAfterQueue == a_isDown) return;
    key.m_isHeldAfterQueue = a_isDown;
    ++key.m_queuedChanges;
}

void Input::BeginFrame() {
    // The pointer has to advance first, because the router reads this frame's state.
    State().AdvancePointer();
    State().AdvanceKeys();
    PointerRouter::Shared().Route();
}

}  // namespace engine
