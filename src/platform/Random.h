#pragma once

#include <cstdint>

// The program-wide random source shared by the deal and the victory animation.
namespace Random {

// Reseeds from the clock: the time of day to the millisecond.
void randomize();

// Reseeds with a fixed value.
void seed(std::uint32_t value);

// A uniform integer from 0 to n - 1 (n > 0).
int below(int n);

}  // namespace Random
