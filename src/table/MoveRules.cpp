/*
 * Tests a point against each ace slot in order, returning the first near.
 */
#include "table/MoveRules.h"

std::optional<int> slotNear(Point point) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (IsNear(point, AceSlots[slot])) return slot;
    }
    return std::nullopt;
}
