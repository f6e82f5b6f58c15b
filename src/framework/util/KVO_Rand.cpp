/*
 * Steps a linear congruential generator and derives floats and ranged integers from its state,
 * which is 31 bits wide after a step.
 */
#include "framework/util/KVO_Rand.h"

#include <cstdint>
#include <limits>

#include "engine/core/Random.h"

namespace {

constexpr std::uint32_t kMultiplier = 1103515245;
constexpr std::uint32_t kIncrement = 12345;
constexpr std::uint32_t kMask = 0x7fffffff;

}  // namespace

int KVO_Rand::InitRand() {
    InitRand(engine::Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    return m_initParam;
}

void KVO_Rand::ProgressRand() {
    // Unsigned arithmetic may wrap, where signed overflow would be undefined. The mask keeps the
    // result from being negative.
    m_randParam = static_cast<int>((static_cast<std::uint32_t>(m_randParam) * kMultiplier + kIncrement) & kMask);
}

float KVO_Rand::GetRand() {
    ProgressRand();
    // A state of 0 gives 2^-31 and the largest gives 1, so the result is never 0.
    return (static_cast<float>(m_randParam) + 1) * 0x1p-31f;
}

int KVO_Rand::GetRandRange(int a_min, int a_max) {
    ProgressRand();
    // The step is already taken here, so an empty range uses up a draw too.
    if (a_max <= a_min) return a_min;
    // The width is taken in 64 bits because a range across most of int does not fit an int.
    return static_cast<int>(a_min + m_randParam % (std::int64_t{a_max} - a_min));
}
