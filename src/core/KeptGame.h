#pragma once

#include "core/GameHistory.h"
#include "core/GameModel.h"

#include <cstdint>
#include <vector>

namespace vo {

// A game in play kept at a close for the next start: enough to lay it out again as it was.
struct KeptGame {
    std::uint32_t deal = 0;       // the deal's number
    std::vector<GameStep> steps;  // the history: the steps played, then those undone
    int stepsDone = 0;            // how many of `steps` are played
    std::int64_t elapsedMs = 0;   // the game clock's time
    int heldCard = -1;            // the card the keyboard held (put back), or -1
};

// The two games are the same as a file keeps them.
bool sameKeptGame(const KeptGame& a, const KeptGame& b);

// The game in play on `model` as a close keeps it: deal number `deal`, its history, the clock's
// time at `now` and the card the keyboard holds (-1 for none).
KeptGame keptGameOf(const GameModel& model, std::uint32_t deal, double now, int heldCard);

// Lays `game` on `model` at once: its deal dealt without pauses, its steps played and those
// undone taken back, the game begun the kept time before `now`. False at the first step that
// is not legal on the deal or wins the game, the table left as far as it got.
bool layKeptGame(GameModel& model, const KeptGame& game, double now);

// The steps of `game` are legal on its deal: laid on a model of its own.
bool isPlayable(const KeptGame& game);

}  // namespace vo
