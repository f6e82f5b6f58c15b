#pragma once

#include <cstdint>

namespace engine {

/// The run's random generator. The host seeds it; the same seed gives the same numbers on every machine.
class Random {
public:
    static void Seed(std::uint64_t a_seed);
    /// From 0 to 1, both possible.
    static float Value();
    /// Both bounds are possible.
    static float Range(float a_min, float a_max);
    /// `a_min` is possible and `a_max` is not, whichever is larger; equal bounds give that bound.
    static int Range(int a_min, int a_max);
    /// The number that the generator would give next, which it keeps: two runs that drew alike agree on it.
    static std::uint64_t Peek();
};

}  // namespace engine
