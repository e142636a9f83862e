#include "core/Hint.h"

#include "core/Random.h"
#include "core/Solver.h"

#include <algorithm>

namespace vo {

namespace {

// Tables sampled per hint, and the positions all their searches may examine together, so
// that a hint takes a bounded time whatever the position.
constexpr int HintSamples = 32;
constexpr std::size_t HintPositionBudget = 30'000;

int topFaceUp(const SeenPile& pile) { return pile.faceUp.empty() ? -1 : pile.faceUp.back(); }

std::vector<Move> pileMoves(const SeenPosition& seen) {
    std::vector<Move> moves;
    for (const SeenPile& pile : seen.piles) {
        const int card = topFaceUp(pile);
        if (card < 0 || rankOf(card) == KingRank) continue;
        for (int target = 0; target < PileCount; ++target) {
            if (topFaceUp(seen.piles[static_cast<size_t>(target)]) == card + 1) {
                moves.push_back({card, target});
            }
        }
    }
    return moves;
}

// The cards the player has not seen yet, in id order.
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
        mix(pile.faceDown);
        mix(static_cast<int>(pile.faceUp.size()));
        for (int card : pile.faceUp) mix(card);
    }
    for (int height : seen.foundations) mix(height);
    return hash;
}

// `seen` with `unseen` laid into its face-down places, pile by pile from the bottom.
Position withHiddenCards(const SeenPosition& seen, const std::vector<int>& unseen) {
    Position position;
    position.foundations = seen.foundations;
    auto next = unseen.begin();
    for (size_t p = 0; p < seen.piles.size(); ++p) {
        const SeenPile& pile = seen.piles[p];
        Pile& laid = position.piles[p];
        laid.faceDown = pile.faceDown;
        laid.cards.assign(next, next + pile.faceDown);
        next += pile.faceDown;
        laid.cards.insert(laid.cards.end(), pile.faceUp.begin(), pile.faceUp.end());
    }
    return position;
}

void shuffle(std::vector<int>& cards, Random& random) {
    for (size_t i = cards.size(); i > 1; --i) {
        std::swap(cards[i - 1], cards[static_cast<size_t>(random.below(static_cast<int>(i)))]);
    }
}

}  // namespace

Hint BestHint(const SeenPosition& seen) {
    for (const SeenPile& pile : seen.piles) {
        const int card = topFaceUp(pile);
        if (card >= 0 && rankOf(card) == seen.foundations[static_cast<size_t>(suitOf(card))]) {
            return {Hint::Kind::Move, {card, ToFoundation}, -1};
        }
    }
    const auto turnable =
        std::find_if(seen.piles.begin(), seen.piles.end(),
                     [](const SeenPile& pile) { return pile.faceUp.empty() && pile.faceDown > 0; });
    const Hint turn{Hint::Kind::Turn, {}, static_cast<int>(turnable - seen.piles.begin())};
    const std::vector<Move> moves = pileMoves(seen);
    if (moves.empty()) return turnable == seen.piles.end() ? Hint{} : turn;

    Random random;
    random.seed(seedOf(seen));
    std::vector<int> unseen = unseenCards(seen);
    std::vector<int> wins(moves.size(), 0);
    int playsThatWin = 0;
    std::size_t budgetLeft = HintPositionBudget;
    for (int sample = 0; sample < HintSamples && budgetLeft > 0; ++sample) {
        shuffle(unseen, random);
        const Position position = withHiddenCards(seen, unseen);
        const std::size_t cap = budgetLeft / static_cast<std::size_t>(HintSamples - sample);
        const MoveVerdicts verdicts = JudgeMoves(position, moves, cap);
        for (size_t m = 0; m < moves.size(); ++m) {
            if (verdicts.afterMove[m] == Verdict::Winnable) ++wins[m];
        }
        if (verdicts.position == Verdict::Winnable) ++playsThatWin;
        budgetLeft -= std::min(budgetLeft, verdicts.positions);
    }
    const size_t best =
        static_cast<size_t>(std::max_element(wins.begin(), wins.end()) - wins.begin());
    const bool looking = wins[best] < playsThatWin || playsThatWin == 0;
    if (turnable != seen.piles.end() && looking) return turn;
    return {Hint::Kind::Move, moves[best], -1};
}

}  // namespace vo
