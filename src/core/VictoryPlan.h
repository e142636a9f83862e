#pragma once

#include "core/TableGeometry.h"

#include <array>
#include <optional>
#include <vector>

namespace vo {

// Which suit's cards leave each foundation in the victory animation, and in what order.

constexpr int NoSuit = -1;

// The suit of the ace lying on each foundation slot, NoSuit for a slot near no ace.
// `aceHomes` holds the home of each suit's ace, by suit; a missing ace lies nowhere.
using SlotSuits = std::array<int, SlotCount>;
SlotSuits slotSuitsOf(const std::array<std::optional<Point>, SlotCount>& aceHomes);

// One card's flight: the foundation it leaves and the card.
struct PlannedFlight {
    int slot = 0;
    int cardId = 0;
    friend bool operator==(PlannedFlight a, PlannedFlight b) {
        return a.slot == b.slot && a.cardId == b.cardId;
    }
};

// The flights in order: kings first, then knights and so on down to the aces, each rank from
// the top slot to the bottom one. A slot without a suit sends no card.
std::vector<PlannedFlight> flightPlan(const SlotSuits& suits);

}  // namespace vo
