#pragma once

#include "core/CardId.h"
#include "core/TableGeometry.h"

#include <optional>

namespace vo {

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

using AceSlotFlags = std::array<bool, SlotCount>;

// What a release does to the card released: its home and layer afterwards (those it had when
// it glides back), and the foundation slot it frees and the one it claims, if any (a slot
// freed and claimed again is the ace put back on its own slot).
struct DropResult {
    Point home;
    int layer = 0;
    std::optional<int> freedSlot;
    std::optional<int> claimedSlot;
};

// The release of card `cardId` of `cards` with its top-left at `drop`, the foundation slots
// taken as `aceSlotTaken` says: an ace near a slot claims it unless another ace holds it;
// otherwise the top face-up card near `drop` is the target, built up in suit on a foundation
// and down in suit on a pile. `cards` must hold the card.
DropResult decideDrop(const TableCards& cards, int cardId, Point drop,
                      const AceSlotFlags& aceSlotTaken);

}  // namespace vo
