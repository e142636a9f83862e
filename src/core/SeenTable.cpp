#include "core/SeenTable.h"

#include <algorithm>
#include <vector>

namespace vo {

SeenPosition seenTable(const GameModel& model) {
    std::array<std::vector<TableCard>, PileCount> piles;
    SeenPosition seen;
    for (const TableCard& card : model.TableSnapshot()) {
        const Place place = placeAt(card.home);
        if (place.kind == Place::Kind::Foundation) {
            ++seen.foundations[size_t(suitOf(card.cardId))];
        } else if (place.kind == Place::Kind::Pile) {
            piles[size_t(place.index)].push_back(card);
        }
    }
    for (size_t p = 0; p < piles.size(); ++p) {
        // The snapshot is in card-id order: among equal layers the lowest id stays below.
        std::stable_sort(piles[p].begin(), piles[p].end(),
                         [](const TableCard& a, const TableCard& b) { return a.layer < b.layer; });
        for (const TableCard& card : piles[p]) {
            // A face-down card is counted and its id never read.
            if (card.faceDown) {
                ++seen.piles[p].faceDown;
            } else {
                seen.piles[p].faceUp.push_back(card.cardId);
            }
        }
    }
    return seen;
}

}  // namespace vo
