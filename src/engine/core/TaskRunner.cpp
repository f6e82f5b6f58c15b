/*
 * Drives a chain of coroutines whose innermost task is at the back. Awaiting a task pushes it onto
 * the chain, and Resume goes on with it at once; awaiting a timed or polled wait sets m_isWaiting,
 * which ends Resume's loop until ResumeIfDue finds the wait over. A finished task is popped and
 * its waiter goes on in the same pass.
 */
#include "engine/core/TaskRunner.h"

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from lasting one frame longer through rounding.
constexpr double kRounding = 1e-6;

}  // namespace

void Task::await_suspend(Frame a_waiter) {
    a_waiter.promise().m_runner->Await(std::move(*this));
}
void PolledWait::await_suspend(Task::Frame a_waiter) {
    a_waiter.promise().m_runner->Await(*this);
}
void TimedWait::await_suspend(Task::Frame a_waiter) const {
    a_waiter.promise().m_runner->Await(*this);
}

bool TaskHandle::IsRunning() const {
    return m_runner && m_runner->IsAlive();
}

void TaskHandle::Stop() {
    if (m_runner) m_runner->Stop();
}

TaskRunner::TaskRunner(Component& a_owner, Task a_task) : m_owner(&a_owner) {
    if (a_task.m_frame) Await(std::move(a_task));
}

TaskRunner::~TaskRunner() {
    DropFrom(0);
}

void TaskRunner::Await(Task a_task) {
    // Set before the first resume, since every await_suspend reaches the runner through the
    // promise.
    a_task.m_frame.promise().m_runner = this;
    m_chain.push_back(std::move(a_task));
}

void TaskRunner::Await(TimedWait a_wait) {
    const bool isScaled = a_wait.m_kind == TimedWait::Kind::Time;
    m_isWaiting = true;
    m_polledWait = nullptr;
    m_waitKind = a_wait.m_kind;
    m_waitFrame = Clock::Frame();
    // A wait of 0.5 from time 2 ends at 2.499999, so a frame time that rounds to just below 2.5
    // still counts.
    m_waitUntil = (isScaled ? Clock::PreciseTime() : Clock::UnscaledTime()) + a_wait.m_seconds - kRounding;
}

void TaskRunner::Await(PolledWait& a_wait) {
    // This clears m_polledWait, so it has to come before the pointer is set.
    Await(NextFrame());
    m_polledWait = &a_wait;
}

void TaskRunner::Resume() {
    m_isExecuting = true;
    m_isWaiting = false;
    while (!m_isWaiting && !m_chain.empty()) {
        const Task::Frame frame = m_chain.back().m_frame;
        frame.resume();
        if (!frame.done()) continue;
        // Copied out because the promise dies with its frame. A failure ends the whole chain: the
        // waiters do not see the exception, which goes to the owner's Guard.
        const std::exception_ptr exception = frame.promise().m_exception;
        DropFrom(exception ? 0 : m_chain.size() - 1);
        if (exception) m_owner->Guard([&] { std::rethrow_exception(exception); });
    }
    m_isExecuting = false;
    if (m_isStopped) DropFrom(0);
}

void TaskRunner::ResumeIfDue(Phase a_phase) {
    if (!IsAlive() || m_isExecuting) return;
    if (TheWorld().IsHeld(*m_owner->GetNode())) return Hold(a_phase);
    // Orphans go first: the polled wait may lie in a dropped frame, and IsDue must not ask it
    // then.
    if (DropOrphanedTasks() || IsDue(a_phase)) Resume();
}

void TaskRunner::Hold(Phase a_phase) {
    // A timed wait resumes as much later as the hold lasts, so it ends where it would have ended.
    if (a_phase != Phase::Frame) return;
    if (m_waitKind == TimedWait::Kind::Time) m_waitUntil += Clock::Delta();
    if (m_waitKind == TimedWait::Kind::UnscaledTime) m_waitUntil += Clock::UnscaledDelta();
}

void TaskRunner::Stop() {
    m_isStopped = true;
    // A coroutine must be suspended to be destroyed, so for a running one Resume drops the chain
    // afterwards.
    if (!m_isExecuting) DropFrom(0);
}

bool TaskRunner::IsDue(Phase a_phase) {
    using Kind = TimedWait::Kind;
    if (m_waitKind == Kind::EndOfFrame) return a_phase == Phase::EndOfFrame;
    if (m_waitKind == Kind::Step) return a_phase == Phase::Step;
    // Even a wait of 0 seconds lasts until the frame number changes.
    if (a_phase != Phase::Frame || Clock::Frame() == m_waitFrame) return false;
    if (m_waitKind == Kind::Time) return Clock::PreciseTime() >= m_waitUntil;
    if (m_waitKind == Kind::UnscaledTime) return Clock::UnscaledTime() >= m_waitUntil;
    bool isOver = true;
    if (m_polledWait) m_owner->Guard([&] { isOver = !m_polledWait->IsWaiting(); });
    return isOver;
}

bool TaskRunner::DropOrphanedTasks() {
    // With tasks A, B and C on the chain and B's object destroyed, C and B are dropped and A goes
    // on. Generation 0 means that the task is tied to no object.
    for (std::size_t index = 0; index < m_chain.size(); ++index) {
        const ObjectId self = m_chain[index].m_frame.promise().m_self;
        if (self.m_generation == 0 || Object::Resolve(self)) continue;
        DropFrom(index);
        return true;
    }
    return false;
}

void TaskRunner::DropFrom(std::size_t a_index) {
    // Innermost first, and off the chain before it dies: a destructor in the frame may stop this very runner.
    while (m_chain.size() > a_index) {
        const Task dropped = std::move(m_chain.back());
        m_chain.pop_back();
    }
}

}  // namespace engine
