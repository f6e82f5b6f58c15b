#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Task.h"

namespace engine {

class Component;

/// Runs one started task together with the chain of tasks that it awaits.
class TaskRunner final : public Object {
public:
    enum class Phase { Frame, EndOfFrame, Step };

    TaskRunner(Component& a_owner, Task a_task);
    ~TaskRunner() override;

    /// Runs until the next wait.
    void Resume();
    void ResumeIfDue(Phase a_phase);
    void Stop();
    bool IsAlive() const { return !m_isStopped && !m_chain.empty(); }
    /// Only while the task is alive: the owner stops its tasks before it dies.
    Component& Owner() const { return *m_owner; }

    void Await(Task a_task);
    void Await(TimedWait a_wait);
    void Await(PolledWait& a_wait);

private:
    bool IsDue(Phase a_phase);
    /// Within a hold of the owner's scene.
    void Hold(Phase a_phase);
    bool DropOrphanedTasks();
    void DropFrom(std::size_t a_index);

    Component* m_owner;
    std::vector<Task> m_chain;
    TimedWait::Kind m_waitKind = TimedWait::Kind::Frame;
    PolledWait* m_polledWait = nullptr;
    std::int64_t m_waitFrame = 0;
    double m_waitUntil = 0;
    bool m_isWaiting = false;
    bool m_isExecuting = false;
    bool m_isStopped = false;
};

}  // namespace engine
