/*
 * One shared engine, seeded with 0 until reseeded, serves below, so equal seeds and equal calls
 * repeat the same numbers.
 */
#include "platform/Random.h"

#include "platform/Clock.h"

#include <random>

namespace Random {
namespace {

std::mt19937& generator() {
    static std::mt19937 engine(0);
    return engine;
}

}  // namespace

void randomize() { seed(Clock::millisecondsOfDay()); }

void seed(std::uint32_t value) { generator().seed(value); }

int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(generator()); }

}  // namespace Random
