/*
 * Builds whole positions by shuffling the cards out of sight into the face-down places. The
 * constructor lists those cards in id order and seeds the generator; each next() shuffles the same
 * list further, so a result depends on the calls before it.
 */
#include "core/Arrangements.h"

#include <utility>

namespace vo {

namespace {

std::vector<int> unseenCards(const SeenPosition& seen) {
    std::array<bool, CardCount> shown{};
    for (const SeenPile& pile : seen.piles) {
        for (int card : pile.faceUp) shown[static_cast<size_t>(card)] = true;
    }
    std::vector<int> unseen;
    for (int card = 0; card < CardCount; ++card) {
        if (!shown[static_cast<size_t>(card)] && !onFoundation(seen.foundations, card)) {
            unseen.push_back(card);
        }
    }
    return unseen;
}

// A seed drawn from everything seen (FNV-1a over the piles and foundations).
std::uint32_t seedOf(const SeenPosition& seen) {
    std::uint32_t hash = 2166136261u;
    const auto mix = [&hash](int value) {
        hash = (hash ^ static_cast<std::uint32_t>(value)) * 16777619u;
    };
    for (const SeenPile& pile : seen.piles) {
        // Both counts go in ahead of the cards, so the same cards split otherwise among the piles
        // feed the hash a different sequence.
        mix(pile.faceDown);
        mix(static_cast<int>(pile.faceUp.size()));
        for (int card : pile.faceUp) mix(card);
    }
    for (int height : seen.foundations) mix(height);
    return hash;
}

}  // namespace

Arrangements::Arrangements(const SeenPosition& seen) : seen_(seen), unseen_(unseenCards(seen)) {
    random_.seed(seedOf(seen));
}

Position Arrangements::next() {
    // Fisher-Yates from the end: with three cards, place 2 swaps with below(3), then place 1 with
    // below(2).
    for (size_t i = unseen_.size(); i > 1; --i) {
        std::swap(unseen_[i - 1], unseen_[static_cast<size_t>(random_.below(static_cast<int>(i)))]);
    }
    // Laid into the face-down places pile by pile from the bottom, under the face-up cards.
    Position position;
    position.foundations = seen_.foundations;
    auto next = unseen_.begin();
    for (size_t p = 0; p < seen_.piles.size(); ++p) {
        const SeenPile& pile = seen_.piles[p];
        Pile& laid = position.piles[p];
        laid.faceDown = pile.faceDown;
        // The face-down counts must not add up to more than the unseen cards: `next` is not
        // checked against the end.
        laid.cards.assign(next, next + pile.faceDown);
        next += pile.faceDown;
        laid.cards.insert(laid.cards.end(), pile.faceUp.begin(), pile.faceUp.end());
    }
    return position;
}

}  // namespace vo
