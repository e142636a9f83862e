/*
 * Decides where a released card comes to rest, changing nothing on the table itself. decideDrop
 * returns a DropResult that starts as a glide back home and is altered when a rule allows the
 * drop. An ace near a slot is decided by that slot; other drops need a target card, tested by suit
 * and rank.
 */
#include "core/MoveRules.h"

#include <algorithm>

namespace vo {

namespace {

const TableCard& cardOf(const TableCards& cards, int cardId) {
    return *std::find_if(cards.begin(), cards.end(),
                         [cardId](const TableCard& card) { return card.cardId == cardId; });
}

}  // namespace

std::optional<int> slotNear(Point point) {
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (IsNear(point, AceSlots[slot])) return slot;
    }
    return std::nullopt;
}

DropResult decideDrop(const TableCards& cards, int cardId, Point drop,
                      const AceSlotFlags& aceSlotTaken) {
    const TableCard& card = cardOf(cards, cardId);
    DropResult result{card.home, card.layer, std::nullopt, std::nullopt};
    if (card.faceDown) return result;

    const auto moveTo = [&](Point home) {
        result.home = home;
        result.layer = nextLayerAt(cards, cardId, home);
    };
    const std::optional<int> slot = slotNear(drop);
    if (isAce(cardId) && slot) {
        // A taken slot still accepts this ace when its home lies there, so putting it back is no
        // refusal.
        const bool heldByAnotherAce = aceSlotTaken[*slot] && !IsNear(card.home, AceSlots[*slot]);
        if (!heldByAnotherAce) {
            result.freedSlot = slotNear(card.home);
            moveTo(AceSlots[*slot]);
            result.claimedSlot = *slot;
        }
        // No card is one rank below an ace: no target could take it.
        return result;
    }

    const int target = targetCardAt(cards, cardId, drop);
    if (target < 0) return result;
    const Point targetHome = cardOf(cards, target).home;
    // Within a suit, card 6 goes onto target 5 near a slot, but onto target 7 on a pile.
    if (slot) {
        if (fitsOnFoundation(cardId, target)) moveTo(targetHome);
    } else if (fitsOnPile(cardId, target)) {
        // An ace going back to a pile leaves its foundation.
        if (isAce(cardId)) result.freedSlot = slotNear(card.home);
        moveTo(targetHome);
    }
    return result;
}

}  // namespace vo
