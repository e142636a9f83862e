/*
 * Fixes where the forty cards of a deal go and draws which card lands on each place. The plan is
 * constant, while the draws depend on the random source and on dealt flags that must be kept from
 * one draw to the next.
 */
#include "core/DealLayout.h"

#include <algorithm>

namespace vo {

namespace {

struct PileIndex {
    int row;
    int column;
};

// The piles that get a second card face down: the four corners and the four in the centre.
constexpr std::array<PileIndex, 8> SecondBackPiles{
    {{0, 0}, {0, 3}, {1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 0}, {3, 3}}};

DealPlacement placeOn(PileIndex pile, int offset, bool faceDown, int layer) {
    const Point slot = PileSlots[pile.row][pile.column];
    return {{slot.x + offset, slot.y + offset}, faceDown, layer, pileIndex(pile.row, pile.column)};
}

std::array<DealPlacement, CardCount> planDeal() {
    std::array<DealPlacement, CardCount> plan{};
    size_t next = 0;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            plan[next++] = placeOn({row, column}, 0, true, 0);
    // Sixteen backs, these eight and sixteen faces fill the forty places exactly. Pile (0, 1) gets
    // no card here, so it holds layers 0 and 2 only.
    for (PileIndex pile : SecondBackPiles) plan[next++] = placeOn(pile, 2, true, 1);
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            plan[next++] = placeOn({row, column}, 4, false, 2);
    return plan;
}

}  // namespace

const std::array<DealPlacement, CardCount>& DealPlacements() {
    static const std::array<DealPlacement, CardCount> plan = planDeal();
    return plan;
}

int DrawRandomCard(std::array<bool, CardCount>& dealtFlags, Random& random) {
    // With no card left to draw, the loop below would never end.
    if (std::all_of(dealtFlags.begin(), dealtFlags.end(), [](bool dealt) { return dealt; })) {
        return -1;
    }
    int card;
    // Drawing again after a taken card keeps the choice even among those left, but uses up a
    // varying count of random numbers.
    do {
        card = random.below(CardCount);
    } while (dealtFlags[static_cast<size_t>(card)]);
    dealtFlags[static_cast<size_t>(card)] = true;
    return card;
}

std::array<int, CardCount> DealtCards(std::uint32_t number) {
    Random random;
    random.seed(number);
    std::array<bool, CardCount> dealtFlags{};
    std::array<int, CardCount> cards{};
    for (int& card : cards) card = DrawRandomCard(dealtFlags, random);
    return cards;
}

}  // namespace vo
