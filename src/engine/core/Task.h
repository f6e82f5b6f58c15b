#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

class TaskRunner;

/// A coroutine that waits across frames. It does nothing until it is awaited or given to `StartTask`.
///
/// Take arguments by value, and never make a capturing lambda a coroutine. When a task is a member function of a
/// component and that component is destroyed, the task ends there and its waiter goes on.
class [[nodiscard]] Task {
public:
    struct promise_type {
        promise_type() = default;
        template <class Self, class... Arguments>
        explicit promise_type(Self& a_self, Arguments&...) {
            if constexpr (requires { a_self.Identity(); }) m_self = a_self.Identity();
        }

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { m_exception = std::current_exception(); }

        TaskRunner* m_runner = nullptr;
        ObjectId m_self;
        std::exception_ptr m_exception;
    };
    using Frame = std::coroutine_handle<promise_type>;

    /// A task that ends at once: `return {};` from a function that is no coroutine.
    Task() = default;
    Task(Task&& a_other) noexcept : m_frame(std::exchange(a_other.m_frame, {})) {}
    Task& operator=(Task&& a_other) noexcept {
        std::swap(m_frame, a_other.m_frame);
        return *this;
    }
    ~Task() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const noexcept { return !m_frame; }
    void await_suspend(Frame a_waiter);
    void await_resume() const noexcept {}

private:
    friend class TaskRunner;
    explicit Task(Frame a_frame) : m_frame(a_frame) {}

    Frame m_frame;
};

/// A wait that is asked once when it is awaited, and then once a frame, whether it still lasts.
class PolledWait {
public:
    virtual ~PolledWait() = default;
    virtual bool IsWaiting() = 0;

    bool await_ready() { return !IsWaiting(); }
    void await_suspend(Task::Frame a_waiter);
    void await_resume() const noexcept {}
};

/// Waits until the condition holds. It is asked at once, so a condition that already holds costs no frame, and then
/// once a frame. The wait keeps the condition in the waiting task's frame: what it refers to must outlive the wait.
template <class Condition>
class WaitUntil final : public PolledWait {
public:
    explicit WaitUntil(Condition a_condition) : m_condition(std::move(a_condition)) {}
    bool IsWaiting() override { return !m_condition(); }

private:
    Condition m_condition;
};

/// A wait on the frame loop; made by the functions below.
struct TimedWait {
    enum class Kind { Frame, Time, UnscaledTime, EndOfFrame, Step };

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Frame a_waiter) const;
    void await_resume() const noexcept {}

    Kind m_kind = Kind::Frame;
    float m_seconds = 0;
};

[[nodiscard]] inline TimedWait NextFrame() {
    return {};
}
/// Scaled time; lasts until the next frame at least.
[[nodiscard]] inline TimedWait Seconds(float a_seconds) {
    return {TimedWait::Kind::Time, a_seconds};
}
[[nodiscard]] inline TimedWait RealSeconds(float a_seconds) {
    return {TimedWait::Kind::UnscaledTime, a_seconds};
}
/// Goes on after this frame has been drawn.
[[nodiscard]] inline TimedWait EndOfFrame() {
    return {TimedWait::Kind::EndOfFrame};
}
/// Goes on after the contacts of the next physics step.
[[nodiscard]] inline TimedWait NextStep() {
    return {TimedWait::Kind::Step};
}

/// Names a started task. Awaiting it waits until that task has ended or died.
class TaskHandle : public PolledWait {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ref<TaskRunner> a_runner) : m_runner(a_runner) {}

    bool IsRunning() const;
    /// A task that stops itself runs on to its next wait.
    void Stop();
    bool IsWaiting() override { return IsRunning(); }

private:
    Ref<TaskRunner> m_runner;
};

}  // namespace engine
