#include "core/Flight.h"

#include "core/Rounding.h"

namespace vo {

namespace {

// The products and quotients of the flight are worked out in extended precision and stored
// back into doubles; the pictures of a flight depend on it to the pixel.
constexpr long double GrowthWhileFalling = 1.3L;
constexpr long double ShrinkWhileRising = 1.8L;
constexpr double FloorThreshold = 439.0;  // strictly below the floor, no bounce
constexpr double FloorY = 440.0;
constexpr double TurnSpeed = 1.0;
constexpr double RightEdge = 600.0;

}  // namespace

Flight launchFlight(int slot, Point start, const RandomBelow& random) {
    Flight flight;
    flight.x = start.x;
    flight.y = start.y;
    flight.dx = 2 + random(10);
    switch (slot) {
        case 0:
            flight.v = 1.0;
            flight.dir = 1;
            break;
        case 1:
            flight.v = 1 + random(50);
            flight.dir = -1;
            break;
        case 2:
            flight.v = 11 + random(50);
            flight.dir = -1;
            break;
        default:
            flight.v = 51 + random(100);
            flight.dir = -1;
            break;
    }
    flight.budget = FlightBudget;
    return flight;
}

Point flightPoint(const Flight& flight) {
    return {static_cast<int>(roundHalfEven(flight.x)), static_cast<int>(roundHalfEven(flight.y))};
}

bool advanceFlight(Flight& flight) {
    flight.x += flight.dx;
    flight.y = static_cast<double>(flight.y + static_cast<long double>(flight.dir) * flight.v);
    flight.v = static_cast<double>(flight.dir > 0 ? flight.v * GrowthWhileFalling
                                                  : flight.v / ShrinkWhileRising);
    if (flight.y > FloorThreshold) {
        flight.dir = -1;
        flight.y = FloorY;
    }
    if (flight.v < TurnSpeed) flight.dir = 1;
    if (flight.x > RightEdge) return false;
    return --flight.budget > 0;
}

}  // namespace vo
