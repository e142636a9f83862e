#pragma once

#include "core/CardId.h"
#include "core/TableGeometry.h"

#include <array>
#include <cstddef>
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

// A whole table: `fixed` as given, and every other card face up on the piles, one pile after
// the other and round again, each on the one before it.
inline std::vector<LaidCard> tableWith(std::vector<LaidCard> fixed) {
    std::array<bool, CardCount> laid{};
    for (const LaidCard& card : fixed) laid[std::size_t(card.cardId)] = true;
    int next = 0;
    for (int id = 0; id < CardCount; ++id) {
        if (laid[std::size_t(id)]) continue;
        fixed.push_back(up(id, pile(next % 16 / 4, next % 4), next / 16));
        ++next;
    }
    return fixed;
}

// A whole table whose first `placed` cards, suit by suit from the ace up, are built on their
// suit's foundation (suit s on slot s); the others lie face up on the piles.
inline std::vector<LaidCard> builtTable(int placed) {
    std::vector<LaidCard> built;
    for (int id = 0; id < placed; ++id) built.push_back(up(id, slot(suitOf(id)), rankOf(id)));
    return tableWith(built);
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
