#include "core/Position.h"

#include "core/DealLayout.h"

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

SeenPosition Seen(const Position& position) {
    SeenPosition seen;
    for (size_t p = 0; p < position.piles.size(); ++p) {
        const Pile& pile = position.piles[p];
        seen.piles[p].faceDown = pile.faceDown;
        seen.piles[p].faceUp.assign(pile.cards.begin() + pile.faceDown, pile.cards.end());
    }
    seen.foundations = position.foundations;
    return seen;
}

}  // namespace vo
