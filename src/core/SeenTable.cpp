/*
 * Rebuilds the player's view from a live model in two passes, foundations by counting card homes
 * and piles by reading their cards in order.
 */
#include "core/SeenTable.h"

#include <cstddef>

namespace vo {

SeenPosition seenTable(const GameModel& model) {
    SeenPosition seen;
    for (const TableCard& card : model.TableSnapshot()) {
        // The suit is taken from the card, as an ace may claim any free slot.
        if (placeAt(card.home).kind == Place::Kind::Foundation)
            ++seen.foundations[size_t(suitOf(card.cardId))];
    }
    for (int p = 0; p < PileCount; ++p) {
        for (const TableCard& card : model.cardsOn({Place::Kind::Pile, p})) {
            // A face-down card is counted and its id never read.
            if (card.faceDown) {
                ++seen.piles[size_t(p)].faceDown;
            } else {
                seen.piles[size_t(p)].faceUp.push_back(card.cardId);
            }
        }
    }
    return seen;
}

}  // namespace vo
