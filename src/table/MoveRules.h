#pragma once

#include "table/CardId.h"
#include "table/TableGeometry.h"

#include <optional>

// Foundations are built up in suit: the card one rank above the target.
constexpr bool fitsOnFoundation(int card, int target) {
    return sameSuit(card, target) && card == target + 1;
}

// Piles are built down in suit: the card one rank below the target.
constexpr bool fitsOnPile(int card, int target) {
    return sameSuit(card, target) && card == target - 1;
}

// The foundation slot near `point`, if any (slots lie too far apart for two).
std::optional<int> slotNear(Point point);
