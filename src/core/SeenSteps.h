#pragma once

#include "core/Hint.h"
#include "core/Position.h"

#include <optional>
#include <vector>

namespace vo {

// The steps a player can tell apart on the table seen, before guessing at any unseen card.
struct SeenSteps {
    // A step that loses nothing however the unseen cards lie: a card onto its foundation, the
    // turn of an uncovered face-down card, or a card that uncovers another onto a successor that
    // never has to move again (a king, a card at the bottom of its pile, or one lying on its own
    // successor).
    std::optional<Hint> sure;
    // Otherwise the moves that need judging: a card onto its successor on another pile, in pile
    // order, and for each whether it uncovers a face-down card.
    std::vector<Move> choices;
    std::vector<bool> uncoversFaceDown;
};

// The steps on `seen`; no sure step and no choice when no card can go anywhere.
SeenSteps StepsOn(const SeenPosition& seen);

// Plays the sure steps on `position` until a choice is left or none is; returns that choice.
SeenSteps PlaySureSteps(Position& position);

}  // namespace vo
