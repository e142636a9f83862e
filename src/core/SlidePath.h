#pragma once

#include "core/TableGeometry.h"

namespace vo {

// Pixels a sliding card travels per step along its leading axis; closer than that to its
// home, it lands there.
constexpr int SlideStep = 40;

// The next point of a card sliding in a straight line from `start` to `home`, now at `at`:
// one step along the axis with the larger distance (y on a tie), the other coordinate on
// the line through start and home, rounded half to even; within a step of home, home.
Point nextSlidePoint(Point at, Point start, Point home);

}  // namespace vo
