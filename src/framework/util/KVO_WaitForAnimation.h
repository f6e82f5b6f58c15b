#pragma once

#include <cstddef>

#include "engine/core/Task.h"

namespace engine {
class Animator;
}

/// A wait that ends when an animator's state has played once through, or has given way to another:
/// `co_await KVO_WaitForAnimation(m_animator, 0, 1);`. It also ends when the animator is gone or switched off.
class KVO_WaitForAnimation : public engine::PolledWait {
public:
    /// The state to wait for is the one that is current in the last of the `a_waitFrame` frames skipped first.
    explicit KVO_WaitForAnimation(engine::Animator* a_animator, int a_layerNo = 0, int a_waitFrame = 1);

    void Init(engine::Animator* a_animator, int a_layerNo);

    /// Counts a frame each time it is asked.
    bool keepWaiting();
    bool IsWaiting() override { return keepWaiting(); }

private:
    engine::Ref<engine::Animator> m_animator;
    std::size_t m_lastStateHash = 0;
    int m_layerNo;
    int m_waitFlame;
};
