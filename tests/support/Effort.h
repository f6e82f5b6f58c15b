#pragma once

#include <algorithm>
#include <cstdlib>

/// How many times longer than usual the soak and fuzz tests run: the environment variable SORUNA_EFFORT, or 1.
inline int Effort() {
    const char* text = std::getenv("SORUNA_EFFORT");
    return text ? std::max(1, std::atoi(text)) : 1;
}
