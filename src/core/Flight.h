#pragma once

#include "core/TableGeometry.h"

#include <functional>

namespace vo {

// A card leaving its foundation in the victory animation: it steps to the right while it
// falls, bounces on the floor and rises ever slower, leaving a trail behind it.
struct Flight {
    double x = 0.0;  // top-left in view pixels
    double y = 0.0;
    double v = 0.0;  // speed, pixels per frame, never negative
    int dir = 1;     // +1 falling, -1 rising
    int dx = 2;      // pixels per frame to the right
    int budget = 0;  // frames left
};

constexpr int FlightBudget = 601;

// A random integer from 0 to n - 1.
using RandomBelow = std::function<int(int n)>;

// The flight of a card from foundation `slot` (0..3) with its top-left at `start`: the step is
// drawn first, then the slot's start speed.
Flight launchFlight(int slot, Point start, const RandomBelow& random);

// Where the card is drawn this frame: x and y to the nearest pixel, halves to even.
Point flightPoint(const Flight& flight);

// Moves the card on by one frame once it has been drawn. Returns false when its flight is
// over: it has passed the right edge, or its frame budget is spent.
bool advanceFlight(Flight& flight);

}  // namespace vo
