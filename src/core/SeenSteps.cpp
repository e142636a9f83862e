/*
 * Sorts the steps on a seen table into one that can be played without judging and those that need
 * it. StepsOn looks for a foundation move, then a turn, then a move onto a settled successor, and
 * returns at the first it finds; failing that, it lists the choices. PlaySureSteps repeats this on
 * a full position, playing through PlayHint.
 */
#include "core/SeenSteps.h"

namespace vo {

namespace {

constexpr int FaceDown = -2;
constexpr int Nothing = -1;

struct Spot {
    int pile = -1;
    int index = -1;  // from the bottom, the face-down cards counted
};

int topFaceUp(const SeenPile& pile) { return pile.faceUp.empty() ? Nothing : pile.faceUp.back(); }

Spot spotOf(const SeenPosition& seen, int card) {
    for (size_t p = 0; p < seen.piles.size(); ++p) {
        const SeenPile& pile = seen.piles[p];
        for (size_t i = 0; i < pile.faceUp.size(); ++i) {
            if (pile.faceUp[i] == card) return {static_cast<int>(p), pile.faceDown + int(i)};
        }
    }
    return {};
}

// The card under the one at `spot`: its id, FaceDown, or Nothing at the bottom of the pile.
int cardUnder(const SeenPosition& seen, Spot spot) {
    if (spot.index == 0) return Nothing;
    const SeenPile& pile = seen.piles[static_cast<size_t>(spot.pile)];
    // With 2 cards face down, index 3 looks at face-up card 0, while index 2 gives -1, a face-down
    // card.
    const int faceUpIndex = spot.index - 1 - pile.faceDown;
    return faceUpIndex < 0 ? FaceDown : pile.faceUp[static_cast<size_t>(faceUpIndex)];
}

}  // namespace

SeenSteps StepsOn(const SeenPosition& seen) {
    const auto sure = [](const Hint& hint) { return SeenSteps{hint, {}, {}}; };
    for (const SeenPile& pile : seen.piles) {
        const int card = topFaceUp(pile);
        // A height of 3 means ranks 0 to 2 are placed, so rank 3 goes next.
        if (card != Nothing && rankOf(card) == seen.foundations[static_cast<size_t>(suitOf(card))])
            return sure({Hint::Kind::Move, {card, ToFoundation}});
    }
    for (size_t p = 0; p < seen.piles.size(); ++p) {
        if (seen.piles[p].faceUp.empty() && seen.piles[p].faceDown > 0)
            return sure({Hint::Kind::Turn, {}, static_cast<int>(p)});
    }
    SeenSteps choices;
    for (const SeenPile& pile : seen.piles) {
        const int card = topFaceUp(pile);
        if (card == Nothing || rankOf(card) == KingRank) continue;
        const Spot target = spotOf(seen, card + 1);
        // A card already on its successor is skipped here, because it covers that successor
        // itself; so PlaySureSteps cannot move it back and forth.
        if (target.pile < 0 || topFaceUp(seen.piles[size_t(target.pile)]) != card + 1) continue;
        const Move move{card, target.pile};
        const int uncovered = cardUnder(seen, spotOf(seen, card));
        const int underTarget = cardUnder(seen, target);
        const bool settled =
            rankOf(card + 1) == KingRank || underTarget == Nothing || underTarget == card + 2;
        // A card alone on its pile uncovers nothing, so even onto a settled successor it becomes a
        // choice.
        if (uncovered != Nothing && settled) return sure({Hint::Kind::Move, move});
        choices.choices.push_back(move);
        choices.uncoversFaceDown.push_back(uncovered == FaceDown);
    }
    return choices;
}

SeenSteps PlaySureSteps(Position& position) {
    for (;;) {
        SeenSteps steps = StepsOn(Seen(position));
        if (!steps.sure) return steps;
        PlayHint(position, *steps.sure);
    }
}

}  // namespace vo
