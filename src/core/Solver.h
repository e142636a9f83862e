#pragma once

#include "core/Position.h"

#include <cstddef>
#include <vector>

namespace vo {

// The exact solver: whether a position with every card known can still be won.

enum class Verdict { Winnable, NotWinnable, Unknown };

struct Solution {
    Verdict verdict = Verdict::Unknown;
    std::vector<Move> moves;    // when winnable, a winning line from the position given
    std::size_t positions = 0;  // distinct positions the search examined
};

// Enough for every deal the game has been measured on, by a wide margin.
constexpr std::size_t DefaultPositionCap = 4'000'000;

// Decides `position` (each card exactly once, on a pile or on its foundation; the face-down
// flags do not matter, since turning an uncovered card is free): Winnable with a line of
// moves, NotWinnable, or Unknown once more than `positionCap` positions were examined.
Solution Solve(const Position& position, std::size_t positionCap = DefaultPositionCap);

// The verdicts of one position and of the moves that may start its play.
struct MoveVerdicts {
    Verdict position = Verdict::Unknown;
    std::vector<Verdict> afterMove;  // one per move, in the order given
    std::size_t positions = 0;       // distinct positions the search examined
};

// For each of `firstMoves`, each a legal move in `position` (a top card onto its foundation
// or onto its successor on top of another pile), whether the game can be won after it, and
// whether it can be won at all. One search serves them all, and `positionCap` bounds it as a
// whole: once reached, what is not yet decided is Unknown.
MoveVerdicts JudgeMoves(const Position& position, const std::vector<Move>& firstMoves,
                        std::size_t positionCap);

}  // namespace vo
