#pragma once

#include "core/CardId.h"

#include <array>
#include <vector>

namespace vo {

// Top-left corner of a card in the table's coordinates, in pixels.
struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(Point a, Point b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(Point a, Point b) { return !(a == b); }
};

constexpr int NearTolerance = 20;

// The sixteen piles, [row][column]: columns at x 189, 289, 389, 489; rows at y 52, 164,
// 276, 388.
extern const std::array<std::array<Point, 4>, 4> PileSlots;

// A pile's index, 0 to 15, counted along the rows of PileSlots: row * 4 + column.
constexpr int PileColumnCount = 4;
constexpr int pileIndex(int row, int column) { return row * PileColumnCount + column; }
constexpr int pileRow(int pile) { return pile / PileColumnCount; }
constexpr int pileColumn(int pile) { return pile % PileColumnCount; }

// The four foundation slots, top to bottom, each level with its pile row.
extern const std::array<Point, SlotCount> AceSlots;

// Within NearTolerance on both axes, bounds included: the one proximity test of the table.
bool IsNear(Point a, Point b);

// What the table's rules need to know of a card on the table.
struct TableCard {
    int cardId = 0;
    Point position;  // where it lies now
    Point home;      // where it rests
    bool faceDown = false;
    int layer = 0;
};

// The cards on the table in ascending card id.
using TableCards = std::vector<TableCard>;

// The card that a card dropped with its top-left at `drop` lands on: the face-up card other
// than `draggedId` near `drop` on the highest layer, the lowest id among equal layers; -1
// for none.
int targetCardAt(const TableCards& cards, int draggedId, Point drop);

// Whether any card lying near `home` has a layer above `layer`.
bool isCoveredAt(const TableCards& cards, Point home, int layer);

// The layer a card gets at `home`: one above the highest other card lying near it, 0 on an
// empty place.
int nextLayerAt(const TableCards& cards, int cardId, Point home);

}  // namespace vo
