#pragma once

#include "core/Clock.h"

#include <cstdint>
#include <random>

namespace vo {

// The game's random source, shared by the deal and the victory animation. The engine's
// output is fixed by the C++ standard and the reduction to a range is the game's own, so a
// seed gives the same numbers on every build and machine: a deal's seed is its number.
class Random {
public:
    // Reseeds from the clock: the time of day to the millisecond.
    void randomize() { seed(Clock::millisecondsOfDay()); }

    // Reseeds with a fixed value.
    void seed(std::uint32_t value) {
        seed_ = value;
        engine_.seed(value);
    }

    // The value of the last reseeding (0 before any): the number of the deal it drew.
    std::uint32_t currentSeed() const { return seed_; }

    // A uniform integer from 0 to n - 1 (n > 0): 32-bit outputs at or above the largest
    // multiple of n that fits are drawn again, the rest taken modulo n.
    int below(int n) {
        const auto range = static_cast<std::uint32_t>(n);
        const std::uint32_t rejectFrom = std::uint32_t(0) - (std::uint32_t(0) - range) % range;
        std::uint32_t value;
        do {
            value = static_cast<std::uint32_t>(engine_());
        } while (rejectFrom != 0 && value >= rejectFrom);
        return static_cast<int>(value % range);
    }

private:
    std::mt19937 engine_{0};
    std::uint32_t seed_ = 0;
};

}  // namespace vo
