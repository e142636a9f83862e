#include "core/Solver.h"

namespace vo {

namespace {

// The positions found lost, as 56-bit keys: an open-addressing table, which the search
// fills at a rate a node-based set cannot keep up with.
class KeySet {
public:
    bool contains(std::uint64_t key) const {
        for (size_t i = slotOf(key);; i = (i + 1) & mask()) {
            if (slots_[i] == 0) return false;
            if (slots_[i] == key + 1) return true;
        }
    }

    void insert(std::uint64_t key) {
        if (2 * (size_ + 1) > slots_.size()) grow();
        place(key + 1);
    }

private:
    size_t mask() const { return slots_.size() - 1; }
    size_t slotOf(std::uint64_t key) const {
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15u) >> 20) & mask();
    }

    void place(std::uint64_t stored) {
        size_t i = slotOf(stored - 1);
        while (slots_[i] != 0 && slots_[i] != stored) i = (i + 1) & mask();
        if (slots_[i] == 0) ++size_;
        slots_[i] = stored;
    }

    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        size_ = 0;
        for (std::uint64_t stored : old) {
            if (stored != 0) place(stored);
        }
    }

    std::vector<std::uint64_t> slots_ = std::vector<std::uint64_t>(1024, 0);  // key + 1, or 0
    size_t size_ = 0;
};

// Which legal moves the search makes, and which it plays at once:
//
// - A card taken back from a foundation can rest only on its successor on a pile, which it
//   then covers; the cards that frees on that foundation are of the same suit and can
//   likewise only follow it down onto the pile. No other card gains a place to go, and each
//   of these cards can still go back where it was. Such a move therefore never turns a lost
//   game into a won one, and the search never makes it. Nor does it move an ace from one
//   foundation slot to another, which changes nothing but the slot.
// - A card that can go onto its foundation goes there at once. On a pile it could only take
//   the card one rank below, and that card lies on the foundation already; leaving it there
//   only covers the cards beneath.
// - The last card of a pile never goes onto another pile: it would uncover nothing and
//   cover its successor.
// - A card whose successor is settled (a king, or a card already on its own successor, or
//   one at the bottom of its pile, none of which has anywhere better to go) goes onto it at
//   once: covering that successor costs nothing and uncovers a card.
//
// What is left is one-way: a card leaves the pile it was found in for its successor, where
// it stays until it goes to its foundation. So a position is fully told by the foundations
// and by which cards have moved onto their successor, and the piles as given are the cards
// still in place (always a bottom run of each pile) with the moved ones stacked on top.
class Search {
public:
    Search(const Position& position, std::size_t positionCap)
        : foundations_(position.foundations), cap_(positionCap) {
        for (size_t p = 0; p < piles_.size(); ++p) {
            const std::vector<int>& cards = position.piles[p].cards;
            piles_[p] = cards;
            inPlace_[p] = static_cast<int>(cards.size());
            for (size_t i = 0; i < cards.size(); ++i) {
                placeOf_[static_cast<size_t>(cards[i])] = {static_cast<int>(p),
                                                           static_cast<int>(i)};
            }
        }
    }

    // Decides the current position; when it is won, line() holds the winning line.
    Verdict decide() {
        const size_t mark = history_.size();
        playSafeMoves();
        if (won()) return Verdict::Winnable;
        const std::uint64_t key = positionKey();
        if (lost_.contains(key)) {
            undoTo(mark);
            return Verdict::NotWinnable;
        }
        if (++examined_ > cap_) {
            undoTo(mark);
            return Verdict::Unknown;
        }
        const Choices choices = choicesHere();
        for (size_t i = 0; i < choices.count; ++i) {
            play(choices.moves[i]);
            const Verdict verdict = decide();
            if (verdict == Verdict::Winnable) return verdict;
            undoTo(history_.size() - 1);
            if (verdict == Verdict::Unknown) {
                undoTo(mark);
                return verdict;
            }
        }
        lost_.insert(key);
        undoTo(mark);
        return Verdict::NotWinnable;
    }

    // Plays `move`, a legal move of a top card.
    void play(Move move) {
        Step step{move, -1, isOnSuccessor(move.card)};
        if (!step.wasOnSuccessor) {
            step.fromPile = placeOf_[static_cast<size_t>(move.card)].pile;
            --inPlace_[static_cast<size_t>(step.fromPile)];
        }
        if (move.to == ToFoundation) {
            ++foundations_[static_cast<size_t>(suitOf(move.card))];
            onSuccessor_ &= ~bitOf(move.card);
        } else {
            onSuccessor_ |= bitOf(move.card);
        }
        history_.push_back(step);
    }

    // Takes back the moves played after the first `size`.
    void undoTo(size_t size) {
        while (history_.size() > size) {
            const Step& step = history_.back();
            const int card = step.move.card;
            if (step.move.to == ToFoundation) --foundations_[static_cast<size_t>(suitOf(card))];
            onSuccessor_ &= ~bitOf(card);
            if (step.wasOnSuccessor) onSuccessor_ |= bitOf(card);
            if (step.fromPile >= 0) ++inPlace_[static_cast<size_t>(step.fromPile)];
            history_.pop_back();
        }
    }

    std::vector<Move> line() const {
        std::vector<Move> moves;
        moves.reserve(history_.size());
        for (const Step& step : history_) moves.push_back(step.move);
        return moves;
    }

    std::size_t examined() const { return examined_; }

private:
    struct Step {
        Move move;
        int fromPile;  // the pile it was in place on, or -1 if it lay on its successor
        bool wasOnSuccessor;
    };
    struct Place {
        int pile = -1;
        int index = -1;  // from the bottom
    };
    struct Choices {
        std::array<Move, PileCount> moves;
        size_t count = 0;
    };

    static std::uint64_t bitOf(int card) { return std::uint64_t(1) << card; }
    bool isOnSuccessor(int card) const { return (onSuccessor_ & bitOf(card)) != 0; }

    // The uncovered card of pile `p`, or -1 when it is empty.
    int topOf(size_t p) const {
        if (inPlace_[p] == 0) return -1;
        int top = piles_[p][static_cast<size_t>(inPlace_[p] - 1)];
        while (rankOf(top) > 0 && isOnSuccessor(top - 1)) --top;
        return top;
    }

    // Whether top card `card` can never want to go onto another pile.
    bool isSettled(int card) const {
        if (rankOf(card) == KingRank || isOnSuccessor(card)) return true;
        const Place place = placeOf_[static_cast<size_t>(card)];
        return place.index == 0 ||
               piles_[static_cast<size_t>(place.pile)][static_cast<size_t>(place.index - 1)] ==
                   card + 1;
    }

    // Whether top card `card` lies in place above another card of its pile.
    bool leavesACardBehind(int card) const {
        return !isOnSuccessor(card) && placeOf_[static_cast<size_t>(card)].index > 0;
    }

    std::array<int, PileCount> tops() const {
        std::array<int, PileCount> tops{};
        for (size_t p = 0; p < tops.size(); ++p) tops[p] = topOf(p);
        return tops;
    }

    // Plays the moves that never lose a win until none is left.
    void playSafeMoves() {
        for (bool played = true; played;) {
            played = false;
            std::array<int, CardCount> pileWithTop;
            pileWithTop.fill(-1);
            const std::array<int, PileCount> top = tops();
            for (size_t p = 0; p < top.size(); ++p) {
                if (top[p] >= 0) pileWithTop[static_cast<size_t>(top[p])] = static_cast<int>(p);
            }
            for (int card : top) {
                if (card < 0) continue;
                if (rankOf(card) == foundations_[static_cast<size_t>(suitOf(card))]) {
                    play({card, ToFoundation});
                    played = true;
                    break;
                }
                if (rankOf(card) == KingRank || !leavesACardBehind(card)) continue;
                const int target = pileWithTop[static_cast<size_t>(card + 1)];
                if (target >= 0 && isSettled(card + 1)) {
                    play({card, target});
                    played = true;
                    break;
                }
            }
        }
    }

    // The moves left to choose from once the safe ones are played: a card that uncovers
    // another onto a successor that could still want to move.
    Choices choicesHere() const {
        std::array<int, CardCount> pileWithTop;
        pileWithTop.fill(-1);
        const std::array<int, PileCount> top = tops();
        for (size_t p = 0; p < top.size(); ++p) {
            if (top[p] >= 0) pileWithTop[static_cast<size_t>(top[p])] = static_cast<int>(p);
        }
        Choices choices;
        for (int card : top) {
            if (card < 0 || rankOf(card) == KingRank || !leavesACardBehind(card)) continue;
            const int target = pileWithTop[static_cast<size_t>(card + 1)];
            if (target >= 0) choices.moves[choices.count++] = {card, target};
        }
        return choices;
    }

    bool won() const {
        for (int height : foundations_) {
            if (height != RanksPerSuit) return false;
        }
        return true;
    }

    // The cards on their successors and the foundations' heights tell the position.
    std::uint64_t positionKey() const {
        std::uint64_t key = onSuccessor_;
        for (int height : foundations_) key = (key << 4) | static_cast<std::uint64_t>(height);
        return key;
    }

    std::array<std::vector<int>, PileCount> piles_;
    std::array<Place, CardCount> placeOf_{};
    std::array<int, PileCount> inPlace_{};  // cards of each pile as given still in place
    Foundations foundations_;
    std::uint64_t onSuccessor_ = 0;  // one bit per card moved onto its successor
    std::vector<Step> history_;
    KeySet lost_;
    std::size_t examined_ = 0;
    std::size_t cap_;
};

}  // namespace

Solution Solve(const Position& position, std::size_t positionCap) {
    Search search(position, positionCap);
    Solution solution;
    solution.verdict = search.decide();
    if (solution.verdict == Verdict::Winnable) solution.moves = search.line();
    solution.positions = search.examined();
    return solution;
}

MoveVerdicts JudgeMoves(const Position& position, const std::vector<Move>& firstMoves,
                        std::size_t positionCap) {
    Search search(position, positionCap);
    MoveVerdicts verdicts;
    for (const Move& move : firstMoves) {
        search.play(move);
        verdicts.afterMove.push_back(search.decide());
        search.undoTo(0);
        if (verdicts.afterMove.back() == Verdict::Winnable) verdicts.position = Verdict::Winnable;
    }
    // The moves judged are lost as the search remembers, so this is quick.
    if (verdicts.position != Verdict::Winnable) verdicts.position = search.decide();
    verdicts.positions = search.examined();
    return verdicts;
}

}  // namespace vo
