#pragma once

#include "core/Hint.h"
#include "core/Position.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vo {

// A game played by following a hint from the dealt table to its end.
struct FollowedGame {
    bool won = false;
    std::vector<Hint> steps;  // each a move or a turn, as the hint gave it
};

// What gives the next step for a position seen; BestHint unless a caller wraps it.
using HintSource = std::function<Hint(const SeenPosition&)>;

// Plays deal `number` by `hint` alone, as a player who follows it would: each hint is taken on
// the table as the player sees it, and its step is played, until the hint says no moves are
// left or every card lies on its foundation. A face-down card is read only when turned.
FollowedGame FollowHint(std::uint32_t number, const HintSource& hint = BestHint);

}  // namespace vo
