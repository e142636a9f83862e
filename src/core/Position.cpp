/*
 * Builds and advances the plain position that the solver and the hint work on. DealPosition lays
 * the cards out, Play moves one card at a time, and Seen strips the face-down ids so that a hint
 * is judged without them. Play leaves faceDown alone, since turning is a separate step.
 */
#include "core/Position.h"

#include "core/DealLayout.h"

#include <algorithm>
#include <tuple>

namespace vo {

Position DealPosition(std::uint32_t number) {
    const std::array<int, CardCount> cards = DealtCards(number);
    Position position;
    for (size_t i = 0; i < cards.size(); ++i) {
        const DealPlacement& place = DealPlacements()[i];
        Pile& pile = position.piles[static_cast<size_t>(place.pile)];
        pile.cards.push_back(cards[i]);
        if (place.faceDown) ++pile.faceDown;
    }
    return position;
}

void Play(Position& position, const Move& move) {
    // Lifted before it is laid down: pushed first, the card would be popped from its new pile by
    // this loop.
    for (Pile& pile : position.piles) {
        if (!pile.cards.empty() && pile.cards.back() == move.card) pile.cards.pop_back();
    }
    if (move.to == ToFoundation) {
        ++position.foundations[static_cast<size_t>(suitOf(move.card))];
    } else {
        position.piles[static_cast<size_t>(move.to)].cards.push_back(move.card);
    }
}

bool IsWon(const Position& position) {
    return std::all_of(position.foundations.begin(), position.foundations.end(),
                       [](int height) { return height == RanksPerSuit; });
}

bool operator<(const SeenPile& a, const SeenPile& b) {
    return std::tie(a.faceDown, a.faceUp) < std::tie(b.faceDown, b.faceUp);
}

bool operator<(const SeenPosition& a, const SeenPosition& b) {
    return std::tie(a.foundations, a.piles) < std::tie(b.foundations, b.piles);
}

SeenPosition Seen(const Position& position) {
    SeenPosition seen;
    for (size_t p = 0; p < position.piles.size(); ++p) {
        const Pile& pile = position.piles[p];
        seen.piles[p].faceDown = pile.faceDown;
        // In a pile whose cards all lie face down this range is empty, which StepsOn reads as a
        // card waiting to be turned.
        seen.piles[p].faceUp.assign(pile.cards.begin() + pile.faceDown, pile.cards.end());
    }
    seen.foundations = position.foundations;
    return seen;
}

}  // namespace vo
