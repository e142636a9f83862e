#pragma once

#include "core/CardId.h"
#include "core/CardId.h"
#include "core/TableGeometry.h"

#include <array>
#include <vector>

namespace vo {

// One card of a hand-made table: where it rests, its face and its layer.
struct LaidCard {
    int cardId;
    Point home;
    bool faceDown;
    int layer;
};

// A face-up card, a face-down card.
inline LaidCard up(int cardId, Point home, int layer) { return {cardId, home, false, layer}; }
inline LaidCard down(int cardId, Point home, int layer) { return {cardId, home, true, layer}; }

// Pile (row, column) plus `offset` pixels on both axes; foundation slot `k`.
inline Point pile(int row, int column, int offset = 0) {
    const Point slot = PileSlots[row][column];
    return {slot.x + offset, slot.y + offset};
}
inline Point slot(int k) { return AceSlots[k]; }

// The table the rules see of these cards, each lying at its home.
inline TableCards tableOf(const std::vector<LaidCard>& cards) {
    TableCards table;
    for (const LaidCard& card : cards) {
        table.push_back({card.cardId, card.home, card.home, card.faceDown, card.layer});
    }
    return table;
}

// The foundation slots these cards hold: those an ace rests on.
inline std::array<bool, SlotCount> aceSlotsHeldIn(const std::vector<LaidCard>& cards) {
    std::array<bool, SlotCount> taken{};
    for (const LaidCard& card : cards) {
        for (int k = 0; k < SlotCount; ++k) {
            if (isAce(card.cardId) && card.home == AceSlots[k]) taken[k] = true;
        }
    }
    return taken;
}

}  // namespace vo
