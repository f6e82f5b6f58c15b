/*
 * Keeps tasks and delayed calls in the order they were added. Start runs a task's first step at
 * once; Run resumes the due ones in later passes and then erases those that ended, and its Frame
 * phase also makes the delayed calls. Tasks and called methods may add entries during a pass, so
 * the passes go by index up to a count taken beforehand, and stopped or cancelled entries stay in
 * place until the loop is over.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Clock.h"
#include "engine/core/Node.h"
#include "engine/core/World.h"

namespace engine {

TaskHandle Scheduler::Start(Component& a_owner, Task a_task) {
    TaskRunner* runner = m_runners.emplace_back(std::make_unique<TaskRunner>(a_owner, std::move(a_task))).get();
    runner->Resume();
    // The first step may itself have switched the node on.
    if (!a_owner.GetNode()->IsActiveInTree()) runner->Stop();
    return TaskHandle(runner);
}

void Scheduler::StopTasksOf(const Component& a_owner) {
    for (std::size_t index = 0; index < m_runners.size(); ++index) {
        TaskRunner& runner = *m_runners[index];
        if (runner.IsAlive() && &runner.Owner() == &a_owner) runner.Stop();
    }
}

void Scheduler::CallLater(Component& a_target, std::string a_method, float a_seconds) {
    m_calls.push_back({&a_target, std::move(a_method), Clock::PreciseTime() + a_seconds});
}

void Scheduler::CancelCalls(const Component& a_target, std::string_view a_method) {
    for (DelayedCall& call : m_calls) {
        if (call.m_target == &a_target && (a_method.empty() || call.m_method == a_method)) call.m_target = nullptr;
    }
}

void Scheduler::Run(TaskRunner::Phase a_phase) {
    // Tasks started on the way have had their first step and wait for a later pass.
    const std::size_t count = m_runners.size();
    for (std::size_t index = 0; index < count; ++index) m_runners[index]->ResumeIfDue(a_phase);
    std::erase_if(m_runners, [](const auto& a_runner) { return !a_runner->IsAlive(); });
    if (a_phase == TaskRunner::Phase::Frame) RunDelayedCalls();
}

void Scheduler::RunDelayedCalls() {
    const std::size_t count = m_calls.size();
    for (std::size_t index = 0; index < count; ++index) {
        const Component* target = m_calls[index].m_target;
        // While the target is held, the due time moves with the clock: 2 seconds left before the
        // hold are 2 seconds left after it.
        if (target && TheWorld().IsHeld(*target->GetNode())) m_calls[index].m_time += Clock::Delta();
        if (m_calls[index].m_time > Clock::PreciseTime()) continue;
        // Cleared before the call, so this entry is erased below even if the method calls
        // CallLater again. The name is moved out because such a call may reallocate m_calls.
        Component* due = std::exchange(m_calls[index].m_target, nullptr);
        const std::string method = std::move(m_calls[index].m_method);
        if (due) due->Call(method);
    }
    std::erase_if(m_calls, [](const DelayedCall& a_call) { return !a_call.m_target; });
}

std::size_t Scheduler::TaskCount() const {
    return std::ranges::count_if(m_runners, [](const auto& a_runner) { return a_runner->IsAlive(); });
}

}  // namespace engine
