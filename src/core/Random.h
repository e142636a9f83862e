#pragma once

#include "core/Clock.h"

#include <cstdint>
#include <random>

namespace vo {

// The game's random source, shared by the deal and the victory animation.
class Random {
public:
    // Reseeds from the clock: the time of day to the millisecond.
    void randomize() { seed(Clock::millisecondsOfDay()); }

    // Reseeds with a fixed value.
    void seed(std::uint32_t value) { engine_.seed(value); }

    // A uniform integer from 0 to n - 1 (n > 0).
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(engine_); }

private:
    std::mt19937 engine_{0};
};

}  // namespace vo
