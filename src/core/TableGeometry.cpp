/*
 * Holds the table's fixed places and answers which cards lie near a point and which of them is on
 * top. Each query relies on IsNear, so a card counts as lying on a place up to 20 pixels off on
 * either axis. The functions keep no state, scan the list given and read where a card lies now,
 * not its home.
 */
#include "core/TableGeometry.h"

#include <cstdint>
#include <cstdlib>

namespace vo {

namespace {

// Cards can be dragged anywhere, so differences are taken in 64 bits.
bool withinTolerance(int a, int b) {
    return std::llabs(static_cast<std::int64_t>(a) - b) <= NearTolerance;
}

}  // namespace

const std::array<std::array<Point, 4>, 4> PileSlots{{
    {{{189, 52}, {289, 52}, {389, 52}, {489, 52}}},
    {{{189, 164}, {289, 164}, {389, 164}, {489, 164}}},
    {{{189, 276}, {289, 276}, {389, 276}, {489, 276}}},
    {{{189, 388}, {289, 388}, {389, 388}, {489, 388}}},
}};

const std::array<Point, SlotCount> AceSlots{{{53, 52}, {53, 164}, {53, 276}, {53, 388}}};

bool IsNear(Point a, Point b) { return withinTolerance(a.x, b.x) && withinTolerance(a.y, b.y); }

int targetCardAt(const TableCards& cards, int draggedId, Point drop) {
    int best = -1;
    int bestLayer = -1;
    for (const TableCard& card : cards) {
        // Strictly above keeps the first of equal layers, the lowest id in an ascending list.
        if (IsNear(drop, card.position) && !card.faceDown && card.layer > bestLayer &&
            card.cardId != draggedId) {
            best = card.cardId;
            bestLayer = card.layer;
        }
    }
    return best;
}

bool isCoveredAt(const TableCards& cards, Point home, int layer) {
    for (const TableCard& card : cards) {
        if (IsNear(card.position, home) && card.layer > layer) return true;
    }
    return false;
}

int nextLayerAt(const TableCards& cards, int cardId, Point home) {
    int highest = -1;
    for (const TableCard& card : cards) {
        if (IsNear(card.position, home) && card.cardId != cardId && card.layer > highest) {
            highest = card.layer;
        }
    }
    // With no other card near, -1 gives 0; with layers 0 and 3 it gives 4.
    return highest + 1;
}

}  // namespace vo
