#pragma once

#include <chrono>
#include <functional>
#include <future>

namespace engine {

/// Work that runs on a thread of its own, so that no frame waits for it: encoding a picture, say. It must touch
/// nothing that the game changes meanwhile, and log nothing; its result is taken back on the game's thread.
template <class T>
class OffFrame {
public:
    explicit OffFrame(std::function<T()> a_work) : m_result(std::async(std::launch::async, std::move(a_work))) {}

    bool IsDone() const { return m_result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
    /// Waits for the result if it is not done yet. Once only.
    T Take() { return m_result.get(); }

private:
    std::future<T> m_result;
};

}  // namespace engine
