#pragma once

#include <functional>
#include <utility>

/// State that lasts for one run of the game and is reset after it, so that each test starts a fresh game.
namespace engine {

/// Has `a_reset` called once when the run ends, after every node is gone; the last one added goes first.
void AtRunEnd(std::function<void()> a_reset);
void ResetRunState();

/// The run's one T, made on first use.
template <class T>
T& RunLocal() {
    static T* s_instance = nullptr;
    if (!s_instance) {
        s_instance = new T();
        AtRunEnd([] { delete std::exchange(s_instance, nullptr); });
    }
    return *s_instance;
}

/// A static variable that goes back to its first value when the run ends:
/// `static inline RunStatic<int> s_count{0};`, then `*s_count`, `s_count = 1` or `s_list->size()`.
template <class T>
class RunStatic {
public:
    RunStatic() = default;
    explicit RunStatic(T a_initial) : m_initial(a_initial), m_value(std::move(a_initial)) {}

    T& operator*() {
        if (!std::exchange(m_isInUse, true)) {
            AtRunEnd([this] {
                m_value = m_initial;
                m_isInUse = false;
            });
        }
        return m_value;
    }
    T* operator->() { return &**this; }
    RunStatic& operator=(T a_value) {
        **this = std::move(a_value);
        return *this;
    }

private:
    T m_initial{};
    T m_value{};
    bool m_isInUse = false;
};

}  // namespace engine
