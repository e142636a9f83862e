#include "core/SlidePath.h"

#include "core/Rounding.h"

#include <cstdint>
#include <cstdlib>

namespace vo {

namespace {

// One step along the leading coordinate `lead` towards `leadHome`; `follow` is recomputed
// on the line. Returns false when the step lands within SlideStep of home (snap).
bool stepAlong(int& lead, int& follow, int leadStart, int followStart, int leadHome,
               int followHome) {
    lead += leadHome < lead ? -SlideStep : SlideStep;
    // The product is formed in integers, the division and the sum in extended precision.
    const std::int64_t product = (static_cast<std::int64_t>(lead) - leadHome) *
                                 (static_cast<std::int64_t>(followStart) - followHome);
    const long double offset =
        static_cast<long double>(product) /
        static_cast<long double>(static_cast<std::int64_t>(leadStart) - leadHome);
    follow = static_cast<int>(roundHalfEven(followHome + offset));
    return std::llabs(static_cast<std::int64_t>(lead) - leadHome) >= SlideStep;
}

}  // namespace

Point nextSlidePoint(Point at, Point start, Point home) {
    const std::int64_t distanceX = std::llabs(static_cast<std::int64_t>(at.x) - home.x);
    const std::int64_t distanceY = std::llabs(static_cast<std::int64_t>(at.y) - home.y);
    const bool beforeHome = distanceX > distanceY
                                ? stepAlong(at.x, at.y, start.x, start.y, home.x, home.y)
                                : stepAlong(at.y, at.x, start.y, start.x, home.y, home.x);
    return beforeHome ? at : home;
}

}  // namespace vo
