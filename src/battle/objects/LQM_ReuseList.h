#pragma once

#include <queue>

namespace LQM {

/// Hands out idle items, and the oldest active one again when none is idle.
template <class T>
class LQM_ReuseList {
public:
    virtual ~LQM_ReuseList() = default;

    /// Queues the same item that many times.
    void Setup(const T& a_item, int a_count) {
        for (int index = 0; index < a_count; ++index) m_idleQueue.push(a_item);
    }

    /// Gives an empty item when the list has none at all.
    T Activate() {
        std::queue<T>& source = m_idleQueue.empty() ? m_activateQueue : m_idleQueue;
        if (source.empty()) return T{};
        return m_activateQueue.emplace(TakeFirst(source));
    }

    /// The item keeps its place in the active queue.
    void Deactivate(const T& a_item) {
        OnDeactivate(a_item);
        m_idleQueue.push(a_item);
    }

    void DeactivateAll() {
        while (!m_activateQueue.empty()) Deactivate(TakeFirst(m_activateQueue));
    }

protected:
    virtual void OnSetup(const T&) {}
    virtual void OnActivate(const T&) {}
    virtual void OnDeactivate(const T&) {}

private:
    static T TakeFirst(std::queue<T>& a_queue) {
        T item = std::move(a_queue.front());
        a_queue.pop();
        return item;
    }

    std::queue<T> m_idleQueue;
    std::queue<T> m_activateQueue;
};

}  // namespace LQM
