#pragma once

#include "core/GameModel.h"
#include "core/Position.h"

namespace vo {

// What the player sees of the cards on `model`'s table, each taken where it rests: the face-up
// cards of every pile from the bottom up, the face-down ones as a count alone, and how many
// cards of each suit lie on the foundations.
SeenPosition seenTable(const GameModel& model);

}  // namespace vo
