#pragma once

#include "core/CardNames.h"
#include "core/GameModel.h"

#include <QString>

#include <vector>

namespace vo {

// The twenty places of the table as a grid of four rows and five columns, the way the
// keyboard and a screen reader walk it: column 0 holds the foundation slots top to bottom,
// columns 1 to 4 the piles.
constexpr int GridRows = 4;
constexpr int GridColumns = 5;
constexpr int PlaceCount = GridRows * GridColumns;

// The place in `row` and `column` of the grid.
Place placeInGrid(int row, int column);
// The grid index (row * GridColumns + column) of a foundation slot or a pile.
int gridIndexOf(Place place);

// The place's name as a player says it: "Foundation 1", "Row 2, column 3".
QString placeTitle(Place place);

}  // namespace vo
