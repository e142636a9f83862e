/*
 * Finds which suit's ace rests on each foundation slot, then lists the cards to fly from those
 * slots, rank by rank.
 */
#include "core/VictoryPlan.h"

#include "core/CardId.h"

namespace vo {

SlotSuits slotSuitsOf(const std::array<std::optional<Point>, SlotCount>& aceHomes) {
    SlotSuits suits;
    suits.fill(NoSuit);
    for (int suit = 0; suit < SlotCount; ++suit) {
        if (!aceHomes[suit]) continue;
        for (int slot = 0; slot < SlotCount; ++slot) {
            // An ace matches one slot at most: slots lie 112 pixels apart and the tolerance is 20.
            if (IsNear(*aceHomes[suit], AceSlots[slot])) suits[slot] = suit;
        }
    }
    return suits;
}

std::vector<PlannedFlight> flightPlan(const SlotSuits& suits) {
    std::vector<PlannedFlight> plan;
    for (int rank = KingRank; rank >= 0; --rank) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (suits[slot] != NoSuit) plan.push_back({slot, cardIdOf(suits[slot], rank)});
        }
    }
    return plan;
}

}  // namespace vo
