#include "engine/core/RunLocal.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>> s_resets;

}  // namespace

void AtRunEnd(std::function<void()> a_reset) {
    s_resets.push_back(std::move(a_reset));
}

void ResetRunState() {
    // A destructor may bring another piece of state to life, which then joins the list.
    while (!s_resets.empty()) {
        const std::function<void()> reset = std::move(s_resets.back());
        s_resets.pop_back();
        reset();
    }
}

}  // namespace engine
