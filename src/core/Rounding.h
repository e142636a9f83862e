#pragma once

#include <cmath>

namespace vo {

// Floating-point values become whole pixels and milliseconds by rounding to the nearest
// integer, an exact half going to the even neighbour (the default rounding mode).
inline long long roundHalfEven(long double value) { return std::llrint(value); }

}  // namespace vo
