#pragma once

#include "core/CardId.h"
#include "core/Random.h"
#include "core/TableGeometry.h"

#include <array>
#include <cstdint>

namespace vo {

// Where one card of a deal goes and how it lies there.
struct DealPlacement {
    Point position;
    bool faceDown = true;
    int layer = 0;
    int pile = 0;  // the pile (pileIndex)
};

// The forty places of a deal in dealing order: a back on every pile, a second back on the
// corner and centre piles 2 pixels further, then a face on every pile 4 pixels further.
const std::array<DealPlacement, CardCount>& DealPlacements();

// A card id not dealt yet, drawn uniformly from `random`, and marks it dealt; -1 when all
// are dealt.
int DrawRandomCard(std::array<bool, CardCount>& dealtFlags, Random& random);

// The cards of deal `number`, one per place of DealPlacements() in the same order: what the
// deal draws once the random source is seeded with `number`.
std::array<int, CardCount> DealtCards(std::uint32_t number);

}  // namespace vo
