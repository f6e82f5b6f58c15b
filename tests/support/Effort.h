#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

/// How many times longer than usual the soak and fuzz tests run: the environment variable SORUNA_EFFORT, or 1.
inline int Effort() {
    const char* text = std::getenv("SORUNA_EFFORT");
    return text ? std::max(1, std::atoi(text)) : 1;
}

/// The seed of the game and of the monkey in the soak: the environment variable SORUNA_SEED, or 1.
inline std::uint64_t SoakSeed() {
    const char* text = std::getenv("SORUNA_SEED");
    return text ? std::strtoull(text, nullptr, 10) : 1;
}
