#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TaskRunner.h"

namespace engine {

class Node;

/// Holds the running tasks and the delayed calls, and resumes them in the order in which they were started.
class Scheduler {
public:
    TaskHandle Start(Component& a_owner, Task a_task);
    void StopTasksOf(const Component& a_owner);

    void CallLater(Component& a_target, std::string a_method, float a_seconds);
    /// An empty name stands for every method.
    void CancelCalls(const Component& a_target, std::string_view a_method);

    void Run(TaskRunner::Phase a_phase);
    std::size_t TaskCount() const;

private:
    struct DelayedCall {
        Ref<Component> m_target;
        std::string m_method;
        double m_time;
    };

    void RunDelayedCalls();

    std::vector<std::unique_ptr<TaskRunner>> m_runners;
    std::vector<DelayedCall> m_calls;
};

}  // namespace engine
