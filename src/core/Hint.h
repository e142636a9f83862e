#pragma once

#include "core/Position.h"

namespace vo {

// The hint: the next step most likely to win, judged from what the player sees alone.
struct Hint {
    enum class Kind {
        Move,     // play `move`
        Turn,     // turn the uncovered face-down card of pile `pile`
        NoMoves,  // no card can go anywhere and none is left to turn
    };
    Kind kind = Kind::NoMoves;
    Move move;
    int pile = -1;
    // How sure it is: of `arrangements` ways the unseen cards may lie, drawn at random (one
    // when nothing is unseen, none for NoMoves), those in which the game can still be won
    // after this step.
    int winning = 0;
    int arrangements = 0;
};

// The hint for `seen`, which must hold every card once (face down as a count), the same every
// time for the same table seen. A step that loses nothing however the unseen cards lie comes
// first (StepsOn). Otherwise the unseen cards are dealt at random into the face-down places,
// many times over, and each move is worth the arrangements it still wins when the choice after
// it is made as the player will make it, from what the table then shows, rather than knowing
// every card; then the arrangements it wins at all; then whether it uncovers a face-down card,
// which tells the player more. Taking a card back from a foundation, or an ace from slot to
// slot, never helps, and is never hinted.
Hint BestHint(const SeenPosition& seen);

// Plays `hint`'s step, a move or a turn, on `position`.
void PlayHint(Position& position, const Hint& hint);

}  // namespace vo
