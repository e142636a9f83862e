#pragma once

#include "core/Position.h"

namespace vo {

// The hint: the next step most likely to win, judged from what the player sees alone.
struct Hint {
    enum class Kind {
        Move,     // play `move`
        Turn,     // turn the uncovered face-down card of pile `pile`
        NoMoves,  // no card can go anywhere useful and none is left to turn
    };
    Kind kind = Kind::NoMoves;
    Move move;
    int pile = -1;
};

// The hint for `seen`, which must hold every card once (face down as a count). A card that can go
// onto its foundation is always worth playing. Otherwise the unseen cards are dealt at random into
// the face-down places, many times, with a draw seeded from `seen` alone (the same position always
// gets the same hint), each such table is solved, and the move onto a pile that wins in most of
// them is the hint. Turning a card is the hint when no such move wins wherever some play does, or
// when none wins at all: a look costs nothing. Taking a card back from a foundation, or an ace from
// slot to slot, never helps, and is never hinted.
Hint BestHint(const SeenPosition& seen);

}  // namespace vo
