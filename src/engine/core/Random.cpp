#include "engine/core/Random.h"

#include <cstdlib>
#include <random>

#include "engine/core/RunLocal.h"

namespace engine {
namespace {

// The standard fixes the generator's output but not that of its distributions, so the ranges are worked out here.
struct Generator : std::mt19937_64 {};

constexpr std::uint64_t kValueMask = (1U << 24) - 1;

}  // namespace

void Random::Seed(std::uint64_t a_seed) {
    RunLocal<Generator>().seed(a_seed);
}

float Random::Value() {
    return static_cast<float>(RunLocal<Generator>()() & kValueMask) / static_cast<float>(kValueMask);
}

float Random::Range(float a_min, float a_max) {
    return a_min + (a_max - a_min) * Value();
}

int Random::Range(int a_min, int a_max) {
    const std::int64_t span = static_cast<std::int64_t>(a_max) - a_min;
    if (span == 0) return a_min;
    const auto offset = static_cast<std::int64_t>(RunLocal<Generator>()() % static_cast<std::uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? a_min + offset : a_min - offset);
}

std::uint64_t Random::Peek() {
    Generator copy = RunLocal<Generator>();
    return copy();
}

}  // namespace engine
